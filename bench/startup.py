#!/usr/bin/env python3
"""Start-up of the programs against the least Qt Widgets window, as whole processes.

    bench/startup.py [--rounds N] [--build DIR] [--offscreen] [--load N] [--other DIR] [--tsv] PHOTOS

PHOTOS   a folder of photos (photos/ of the corpus that ../shared/bench/make_corpus.sh makes);
         picsift is started in it, and in an empty folder
--build  the build folder (default: build beside this folder)
--offscreen  Qt's offscreen platform instead of an Xvfb server started for the run
--other  another build folder (an earlier commit's, say): its picsift and TestVelCheckFolder run
         in the same turns, so both builds see the same load
--load   N busy loops (shell `while :; do :; done`, at the script's priority) run beside the
         programs for the whole run, to measure under load; they are ended when the run ends

Each turn starts every program once, in the same order, so all see the same load and file
cache. A program's time is its whole process, from the start to its exit at the mark that
SUITE_BENCH_EXIT names: "first-paint" (the first paint of a window) or "page-filled" (picsift:
every cell of the first page painted with its picture). The floor is bench/floor_window, which
shows an empty window of picsift's size and exits at its first paint. picsift's nine pictures are
also set against bench/first_page_ref, which decodes the same nine pictures on every processor
through the same decoder and paints them in a 3 x 3 grid, without the rest of the window.
Prints medians and ratios to the floor, and the load average; --tsv prints table rows
(work, ours ms, reference ms, ratio) for bench/report.sh.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time


def start_xvfb():
    for display in range(120, 160):
        if os.path.exists(f"/tmp/.X11-unix/X{display}") or os.path.exists(f"/tmp/.X{display}-lock"):
            continue
        server = subprocess.Popen(["Xvfb", f":{display}", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{display}"):
                return server, f":{display}"
            if server.poll() is not None:
                break
            time.sleep(0.05)
        server.kill()
    sys.exit("cannot start Xvfb")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("photos")
    parser.add_argument("--rounds", type=int, default=9)
    parser.add_argument("--build", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "build"))
    parser.add_argument("--offscreen", action="store_true")
    parser.add_argument("--load", type=int, default=0)
    parser.add_argument("--other")
    parser.add_argument("--tsv", action="store_true")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    photos = os.path.abspath(args.photos)
    binaries = {
        "floor": f"{build}/bench/floor_window",
        "first_page_ref": f"{build}/bench/first_page_ref",
        "picsift": f"{build}/picsift/picsift",
        "TestVelCheckFolder": f"{build}/checkfolder/demo/TestVelCheckFolder",
        "msgdemo": f"{build}/msgtable/msgdemo",
    }
    if args.other:
        other = os.path.abspath(args.other)
        binaries["other picsift"] = f"{other}/picsift/picsift"
        binaries["other TestVelCheckFolder"] = f"{other}/checkfolder/demo/TestVelCheckFolder"
    for path in binaries.values():
        if not os.access(path, os.X_OK):
            sys.exit(f"no {path}: build first")

    env = dict(os.environ)
    env.pop("SUITE_BENCH_EXIT", None)
    server = None
    if args.offscreen:
        env["QT_QPA_PLATFORM"] = "offscreen"
    else:
        server, env["DISPLAY"] = start_xvfb()
        env["QT_QPA_PLATFORM"] = "xcb"
    runtime = tempfile.mkdtemp()
    os.chmod(runtime, 0o700)
    env.setdefault("XDG_RUNTIME_DIR", runtime)
    empty = tempfile.mkdtemp()
    # (name, program, folder, mark)
    works = [
        ("floor window", "floor", empty, None),
        ("picsift window, photos", "picsift", photos, "first-paint"),
        ("nine pictures reference", "first_page_ref", photos, None),
        ("picsift nine pictures", "picsift", photos, "page-filled"),
        ("picsift window, empty folder", "picsift", empty, "first-paint"),
        ("TestVelCheckFolder window", "TestVelCheckFolder", empty, "first-paint"),
        ("msgdemo window", "msgdemo", empty, "first-paint"),
    ]
    if args.other:
        works += [
            ("other: picsift nine pictures", "other picsift", photos, "page-filled"),
            ("other: picsift window, empty", "other picsift", empty, "first-paint"),
            ("other: TestVelCheckFolder window", "other TestVelCheckFolder", empty, "first-paint"),
        ]
    times = {w[0]: [] for w in works}
    busy = [subprocess.Popen(["sh", "-c", "while :; do :; done"]) for _ in range(args.load)]
    try:
        # A first turn that is not counted: the first clients of a fresh X server pay for its
        # font and extension set-up, which would land on whichever program ran first.
        for turn in range(args.rounds + 1):
            for name, program, folder, mark in works:
                run_env = dict(env)
                if mark:
                    run_env["SUITE_BENCH_EXIT"] = mark
                # A blocking wait: with a time-out, Python polls the child with sleeps of up
                # to 50 ms, which would round every figure up to the next poll.
                start = time.perf_counter()
                child = subprocess.Popen([binaries[program]], cwd=folder, env=run_env, stdin=subprocess.DEVNULL,
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                watchdog = threading.Timer(60, child.kill)
                watchdog.start()
                status = child.wait()
                elapsed = (time.perf_counter() - start) * 1000
                watchdog.cancel()
                if status != 0:
                    sys.exit(f"{name}: exit status {status}")
                if turn > 0:
                    times[name].append(elapsed)
    finally:
        for loop in busy:
            loop.kill()
            loop.wait()
        if server:
            server.kill()
        shutil.rmtree(empty, ignore_errors=True)
        shutil.rmtree(runtime, ignore_errors=True)
    load = open("/proc/loadavg").read().split()[0]
    floor = statistics.median(times["floor window"])
    platform = "offscreen" if args.offscreen else "Xvfb"
    if not args.tsv:
        made = f" with {args.load} busy loops" if args.load else ""
        print(f"{args.rounds} rounds on {platform}{made}, load average {load}; medians of whole processes")
        print(f"{'work':34} {'median ms':>10} {'ratio to floor':>15}")
    for name, *_ in works:
        median = statistics.median(times[name])
        if args.tsv:
            if name != "floor window":
                print(f"start-up: {name} ({platform})\t{median:.1f}\t{floor:.1f}\t{median / floor:.2f}")
        else:
            print(f"{name:34} {median:10.1f} {median / floor:15.2f}")
    reference = statistics.median(times["nine pictures reference"])
    pictures = statistics.median(times["picsift nine pictures"])
    if args.tsv:
        print(f"start-up: picsift nine pictures against first_page_ref ({platform})\t{pictures:.1f}\t"
              f"{reference:.1f}\t{pictures / reference:.2f}")
    else:
        print(f"picsift nine pictures / reference: {pictures / reference:.2f}")
        if args.other:
            other = statistics.median(times["other: picsift nine pictures"])
            print(f"other build's picsift nine pictures / reference: {other / reference:.2f}")


if __name__ == "__main__":
    main()
