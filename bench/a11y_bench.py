#!/usr/bin/python3
"""Big lists with the accessibility bridge on, against the same runs with it off.

    bench/a11y_bench.py [--rounds N] [--build DIR] [--files FOLDER] [--folders TREE] [--before BIN]

--files FOLDER  picsift started in FOLDER (e.g. 200,000 pictures) with SUITE_BENCH_EXIT=page-filled:
                the whole process, until every cell of its first page is painted
--folders TREE  TestVelCheckFolder started on TREE (e.g. 200,000 folders below it), which is
                checked with Space and listed with Tools > CreateFolderList, keys given through
                the X server as a person gives them; with SUITE_BENCH_EXIT=folder-list the window
                reports the time from the start of its walk to the end of the repaint that shows
                the filled list, the longest stretch its thread answered no event, and its
                longest repaint (checkfolder/demo/FolderListBench.h), then ends
--before BIN    another TestVelCheckFolder (an earlier build) run in the same turns on TREE
Either case may be left out. Everything runs on a private Xvfb with a session bus and a real
AT-SPI bus, as tests/e2e do.

Each turn runs every case twice, in alternating order: with the bridge off (no accessibility
variables; the private bus says no assistive technology runs) and with it on
(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1) while a reader runs in a process of its own (this script
with --reader PID). The reader does what a screen reader does, not what a test walker does: it
listens for the events a screen reader listens for (focus, active descendant, text, name and
description changes, children and selection changes, window activation), reads the object each
focus event names (the focused row of a list or tree), and every 50 ms reads the counters and
the status bar it found once by name (the e2e helper's bounded search: never every row of a
list). Every read is a round trip through the program's window thread; the longest is printed.
The folder case also runs `ref_tools walk TREE` each turn: a bare readdir walk of the same
folders, the reference of the fill. The first turn warms the caches and is not counted.

Prints medians and the ratios on / off (targets: at most 1.5 each) and, for the folder case,
filled / bare walk with the bridge off (target: at most 1.5), the longest wait of the window's
thread and its longest repaint (target: repaints under 50 ms), with the load average.
"""
import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "tests" / "e2e"))
import a11y  # noqa: E402

TITLE = " TestVelCheckFolder 2.0"
# What a screen reader registers for (a subset of Orca's list that Qt's bridge sends).
READER_EVENTS = ("object:state-changed:focused", "object:state-changed:selected", "object:active-descendant-changed",
                 "object:text-changed", "object:text-caret-moved", "object:property-change:accessible-name",
                 "object:property-change:accessible-description", "object:children-changed",
                 "object:selection-changed", "object:value-changed", "window:activate")
# The controls the reader reads every tick: the program's counters and status bar.
READ_NAMES = ("Total Image Files", "Last", "Status 0", "Status 1")


def load():
    return float(open("/proc/loadavg").read().split()[0])


# The reader: a process of its own, as a screen reader is.

def reader(pid, out):
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, GLib
    a11y.Atspi = Atspi
    Atspi.init()
    Atspi.set_timeout(5000, 15000)
    heard = {"events": 0, "focused": [], "read": {}, "reads": 0, "longest_read_ms": 0.0}
    app = {"root": None, "controls": None}

    def timed(call):
        start = time.perf_counter()
        try:
            return call()
        finally:
            ms = (time.perf_counter() - start) * 1000
            heard["reads"] += 1
            heard["longest_read_ms"] = max(heard["longest_read_ms"], ms)

    def on_event(event):
        heard["events"] += 1
        if event.type.startswith(("object:text-changed", "object:property-change:accessible-description")):
            # A counter or the status bar changed: read it where it says so.
            try:
                source = event.source
                name = timed(source.get_name)
                if name in READ_NAMES:
                    text = source.get_text_iface()
                    heard["read"][name] = timed(lambda: source.get_description() or (
                        text.get_text(0, text.get_character_count()) if text else ""))
            except Exception:
                pass
            return
        if event.type.startswith(("object:state-changed:focused", "object:active-descendant-changed")):
            if event.type.startswith("object:state-changed:focused") and not event.detail1:
                return
            source = event.any_data if event.type.startswith("object:active") and event.any_data else event.source
            try:
                said = timed(lambda: f"{source.get_role_name()} {source.get_name()!r}")
            except Exception:
                return
            heard["focused"] = (heard["focused"] + [said])[-5:]

    listener = Atspi.EventListener.new(on_event)
    for kind in READER_EVENTS:
        listener.register(kind)

    def tick():
        try:
            if os.waitpid(pid, os.WNOHANG) != (0, 0):
                pass
        except ChildProcessError:
            pass
        if not os.path.exists(f"/proc/{pid}") or open(f"/proc/{pid}/stat").read().split()[2] == "Z":
            loop.quit()
            return False
        try:
            if app["root"] is None:
                d = Atspi.get_desktop(0)
                for i in range(d.get_child_count()):
                    a = d.get_child_at_index(i)
                    if a is not None and a.get_process_id() == pid:
                        app["root"] = a11y.Control(a)
            if app["root"] is not None and app["controls"] is None:
                windows = [w for w in app["root"].children() if w.showing]
                if windows:
                    found = []
                    for w in windows:
                        found += [c for c in timed(lambda: w.find_all()) if c.name in READ_NAMES]
                    if found:
                        app["controls"] = found
            for c in app["controls"] or ():
                name = c.name
                heard["read"][name] = timed(lambda: c.description or c.text)
        except Exception:
            pass  # not there yet, or gone
        return True

    loop = GLib.MainLoop()
    GLib.timeout_add(50, tick)
    loop.run()
    with open(out, "w") as f:
        json.dump(heard, f)


# The runs.

class Bench:
    def __init__(self, desktop, build, scratch):
        self.desktop, self.build, self.scratch = desktop, build, scratch

    def env(self, bridge, mark):
        env = dict(self.desktop.env, SUITE_BENCH_EXIT=mark)
        if not bridge:
            # Qt then asks the session bus whether assistive technology is enabled: on this
            # private desktop it is not (main checks that the program stays off the bus).
            for var in ("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QT_ACCESSIBILITY", "AT_SPI_BUS_ADDRESS"):
                env.pop(var, None)
        return env

    def start_reader(self, pid):
        out = self.scratch / f"reader-{pid}.json"
        proc = subprocess.Popen([sys.executable, __file__, "--reader", str(pid), "--reader-out", str(out)],
                                env=self.desktop.env, stdin=subprocess.DEVNULL)
        return proc, out

    @staticmethod
    def end_reader(reader):
        proc, out = reader
        try:
            proc.wait(timeout=30)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
        return json.loads(out.read_text()) if out.exists() else {}

    def spawn(self, argv, env, cwd):
        return subprocess.Popen(argv, env=env, cwd=cwd, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL, text=True)

    @staticmethod
    def wait(child, what):
        watchdog = threading.Timer(300, child.kill)
        watchdog.start()
        _, status, usage = os.wait4(child.pid, 0)
        watchdog.cancel()
        code = os.waitstatus_to_exitcode(status)
        child.returncode = code
        out = child.stdout.read()
        if code != 0:
            sys.exit(f"{what}: exit status {code}")
        return out, usage

    def picsift(self, folder, bridge):
        start = time.perf_counter()
        child = self.spawn([f"{self.build}/picsift/picsift"], self.env(bridge, "page-filled"), folder)
        reader = self.start_reader(child.pid) if bridge else None
        _, usage = self.wait(child, "picsift")
        ms = (time.perf_counter() - start) * 1000
        heard = self.end_reader(reader) if reader else {}
        return {"ms": ms, "cpu_ms": (usage.ru_utime + usage.ru_stime) * 1000, "peak_mb": usage.ru_maxrss / 1024,
                "heard": heard}

    def folder_list(self, tree, bridge, binary=None):
        work = self.scratch / "work"
        work.mkdir(exist_ok=True)
        child = self.spawn([binary or f"{self.build}/checkfolder/demo/TestVelCheckFolder", tree],
                           self.env(bridge, "folder-list"), work)
        reader = self.start_reader(child.pid) if bridge else None
        env = self.desktop.env
        # The window, then the folder selected in the tree (asked of the disk on a thread first).
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "TestVelCheckFolder"], env=env,
                       check=True, timeout=60, stdout=subprocess.DEVNULL)
        time.sleep(1.5)
        wid = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "TestVelCheckFolder"], env=env,
                             capture_output=True, text=True, timeout=10).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", wid], env=env, check=True, timeout=10)
        time.sleep(0.2)
        self.desktop.key("space")  # checks the selected folder
        time.sleep(0.3)
        self.desktop.key("alt+t")
        time.sleep(0.3)
        self.desktop.key("Down", "Down", "Return")  # &CreateFolderList
        out, usage = self.wait(child, "TestVelCheckFolder")
        heard = self.end_reader(reader) if reader else {}
        line = next((l for l in out.splitlines() if l.startswith("folder-list:")), None)
        if line is None:
            sys.exit(f"TestVelCheckFolder said nothing of its list: {out!r}")
        figures = {k: float(v) for k, v in (f.split("=") for f in line.split()[1:])}
        figures["heard"] = heard
        figures["peak_mb"] = usage.ru_maxrss / 1024
        return figures

    def walk(self, tree):
        out = subprocess.run([f"{self.build}/bench/ref_tools", "walk", tree], capture_output=True, text=True,
                             check=True, timeout=300).stdout
        return {"ms": float(out.split()[1]), "count": int(out.split()[3])}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--build", default=str(HERE.parent / "build"))
    parser.add_argument("--files")
    parser.add_argument("--folders")
    parser.add_argument("--before")
    parser.add_argument("--reader", type=int, help=argparse.SUPPRESS)
    parser.add_argument("--reader-out", help=argparse.SUPPRESS)
    args = parser.parse_args()
    if args.reader:
        reader(args.reader, args.reader_out)
        return 0
    if not args.files and not args.folders:
        parser.error("give --files, --folders or both")
    build = os.path.abspath(args.build)
    scratch = Path(tempfile.mkdtemp(prefix="a11y-bench-"))
    desktop = a11y.Desktop(scratch / "logs", size=(1920, 1080))
    results = {}
    loads = []
    try:
        desktop.start()
        desktop.env["HOME"] = str(scratch)
        bench = Bench(desktop, build, scratch)
        for turn in range(args.rounds + 1):
            order = (False, True) if turn % 2 == 0 else (True, False)
            runs = {}
            if args.folders:
                runs[("folders", "walk")] = bench.walk(os.path.abspath(args.folders))
            for bridge in order:
                key = "on" if bridge else "off"
                if args.files:
                    runs[("files", key)] = bench.picsift(os.path.abspath(args.files), bridge)
                if args.folders:
                    runs[("folders", key)] = bench.folder_list(os.path.abspath(args.folders), bridge)
                if args.folders and args.before:
                    runs[("before", key)] = bench.folder_list(os.path.abspath(args.folders), bridge,
                                                              os.path.abspath(args.before))
            loads.append(load())
            print(f"turn {turn}{' (warm-up)' if turn == 0 else ''}, load {loads[-1]:.1f}: "
                  + "; ".join(f"{c} {k} {r.get('ms', r.get('filled_ms', 0)):.0f} ms" for (c, k), r in runs.items()),
                  flush=True)
            for (case, key), r in runs.items():
                if case in ("folders", "before") and key != "walk":
                    print(f"  {case} {key}: " + " ".join(f"{k}={v:g}" for k, v in r.items()
                                                            if isinstance(v, float)), flush=True)
            if turn:
                for key, r in runs.items():
                    results.setdefault(key, []).append(r)
    finally:
        desktop.stop()

    def med(key, field):
        return statistics.median(r[field] for r in results[key])

    held = True
    print(f"\n{args.rounds} rounds on Xvfb with an AT-SPI bus, load average {min(loads[1:]):.1f}-{max(loads[1:]):.1f}; "
          "medians")
    if args.files:
        off, on = med(("files", "off"), "ms"), med(("files", "on"), "ms")
        turns = statistics.median(a["ms"] / b["ms"] for a, b in zip(results[("files", "on")], results[("files", "off")]))
        held = held and on / off <= 1.5
        print(f"picsift in {args.files}: first page {off:.0f} ms without the bridge, {on:.0f} ms with it: "
              f"{on / off:.2f}x (turn ratios {turns:.2f}); CPU {med(('files', 'off'), 'cpu_ms'):.0f} / "
              f"{med(('files', 'on'), 'cpu_ms'):.0f} ms; peak {med(('files', 'off'), 'peak_mb'):.0f} / "
              f"{med(('files', 'on'), 'peak_mb'):.0f} MB")
        last = results[("files", "on")][-1]["heard"]
        print(f"  the reader: longest read {max(r['heard'].get('longest_read_ms', 0) for r in results[('files', 'on')]):.0f}"
              f" ms; last run heard {last.get('events', 0)} events, read {last.get('read')}, focus {last.get('focused')}")
    if args.folders:
        walk = med(("folders", "walk"), "ms")
        off, on = med(("folders", "off"), "filled_ms"), med(("folders", "on"), "filled_ms")
        rows = results[("folders", "off")][-1]["rows"]
        turns = statistics.median(a["filled_ms"] / b["ms"] for a, b in
                                  zip(results[("folders", "off")], results[("folders", "walk")]))
        held = held and on / off <= 1.5 and off / walk <= 1.5
        print(f"CreateFolderList over {args.folders} ({rows:.0f} lines): bare walk {walk:.0f} ms; filled and painted "
              f"{off:.0f} ms without the bridge ({off / walk:.2f}x the walk, turn ratios {turns:.2f}), {on:.0f} ms "
              f"with it ({on / off:.2f}x); the list's own walk {med(('folders', 'off'), 'walk_ms'):.0f} / "
              f"{med(('folders', 'on'), 'walk_ms'):.0f} ms")
        for key in ("off", "on"):
            rs = results[("folders", key)]
            wait = max(r["longest_wait_ms"] for r in rs)
            paint = max(r["longest_paint_ms"] for r in rs)
            held = held and paint < 50
            print(f"  bridge {key}: longest stretch without an answered event {wait:.0f} ms (of "
                  f"{min(r['pings'] for r in rs):.0f}+ answered), longest repaint {paint:.0f} ms (of "
                  f"{min(r['paints'] for r in rs):.0f}+); worst of the runs; peak {max(r['peak_mb'] for r in rs):.0f} MB")
        if args.before:
            b_off, b_on = med(("before", "off"), "filled_ms"), med(("before", "on"), "filled_ms")
            print(f"  before: filled and painted {b_off:.0f} ms without the bridge ({b_off / walk:.2f}x the walk), "
                  f"{b_on:.0f} ms with it ({b_on / b_off:.2f}x); longest stretch without an answered event "
                  f"{max(r['longest_wait_ms'] for r in results[('before', 'off')]):.0f} / "
                  f"{max(r['longest_wait_ms'] for r in results[('before', 'on')]):.0f} ms, longest repaint "
                  f"{max(r['longest_paint_ms'] for r in results[('before', 'off')]):.0f} / "
                  f"{max(r['longest_paint_ms'] for r in results[('before', 'on')]):.0f} ms, peak "
                  f"{max(r['peak_mb'] for r in results[('before', 'off')]):.0f} MB (off / on)")
        last = results[("folders", "on")][-1]["heard"]
        print(f"  the reader: longest read {max(r['heard'].get('longest_read_ms', 0) for r in results[('folders', 'on')]):.0f}"
              f" ms; last run heard {last.get('events', 0)} events, read {last.get('read')}, focus {last.get('focused')}")
    print("targets (bridge on at most 1.5x off; fill at most 1.5x the walk; repaints under 50 ms):",
          "hold" if held else "missed")
    shutil.rmtree(scratch, ignore_errors=True)
    return 0 if held else 1


if __name__ == "__main__":
    sys.exit(main())
