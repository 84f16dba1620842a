#!/usr/bin/env python3
"""picsift started in a huge folder, against a bare readdir of the same folder, as whole processes.

    bench/huge_folder.py [--rounds N] [--build DIR] [--before BIN] [--offscreen] [--keep DIR]
                         [--seed JPEG] [--tsv] COUNT...

COUNT    folder sizes, e.g. 200000 1000000; each folder holds COUNT pictures named
         IMG_0000001.jpg ... (hard links of one small JPEG, so every page has pictures to show)
--keep   make the folders under DIR and keep them for later runs (default: a temporary folder,
         removed at the end); a folder already there with the right count is used as it is
--seed   the JPEG to link (default: one made with ImageMagick's convert, 160 x 120)
--before another picsift binary to time in the same turns (an earlier build)
--offscreen  Qt's offscreen platform instead of an Xvfb server started for the run

Each turn runs, per folder, `ref_tools names FOLDER` (readdir of the folder, the names kept) and
picsift started in the folder with SUITE_BENCH_EXIT=page-filled: it exits once every cell of its
first page has been painted with its picture. Wall time of each whole process (a blocking wait,
as in startup.py) and its peak resident memory (ru_maxrss of the child) are kept; the first turn
is not counted (it warms the file cache). Prints medians, the ratio of the medians picsift /
readdir and the median of each turn's own ratio, CPU time, the peak memory and the load average, and whether the targets hold: ratio at most 3 at every size,
peak at most 200 MB at 1,000,000 files and more. Exit status 0 only if they do.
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

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from startup import start_xvfb  # noqa: E402

LINKS_PER_SEED = 60000  # ext4 allows 65,000 links to one file


def make_folder(folder, count, seed):
    if os.path.isdir(folder) and sum(1 for _ in os.scandir(folder)) == count:
        return
    shutil.rmtree(folder, ignore_errors=True)
    seeds = folder + ".seeds"
    shutil.rmtree(seeds, ignore_errors=True)
    os.makedirs(folder)
    os.makedirs(seeds)
    source = None
    for i in range(count):
        if i % LINKS_PER_SEED == 0:
            source = os.path.join(seeds, "s%04d.jpg" % (i // LINKS_PER_SEED))
            shutil.copyfile(seed, source)
        os.link(source, os.path.join(folder, "IMG_%07d.jpg" % (i + 1)))


def run(argv, cwd, env):
    """Wall ms, peak resident MB and CPU ms (user + system) of one whole process."""
    start = time.perf_counter()
    child = subprocess.Popen(argv, cwd=cwd, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    watchdog = threading.Timer(300, child.kill)
    watchdog.start()
    _, status, usage = os.wait4(child.pid, 0)
    elapsed = (time.perf_counter() - start) * 1000
    watchdog.cancel()
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        sys.exit(f"{argv[0]} in {cwd}: exit status {child.returncode}")
    return elapsed, usage.ru_maxrss / 1024, (usage.ru_utime + usage.ru_stime) * 1000


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("counts", nargs="+", type=int)
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--build", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "build"))
    parser.add_argument("--before")
    parser.add_argument("--offscreen", action="store_true")
    parser.add_argument("--keep")
    parser.add_argument("--seed")
    parser.add_argument("--tsv", action="store_true")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    programs = {"picsift": f"{build}/picsift/picsift"}
    if args.before:
        programs["before"] = os.path.abspath(args.before)
    ref_tools = f"{build}/bench/ref_tools"
    for path in [ref_tools, *programs.values()]:
        if not os.access(path, os.X_OK):
            sys.exit(f"no {path}: build first")

    work = os.path.abspath(args.keep) if args.keep else tempfile.mkdtemp()
    os.makedirs(work, exist_ok=True)
    seed = args.seed and os.path.abspath(args.seed)
    if not seed:
        seed = os.path.join(work, "seed.jpg")
        if not os.path.exists(seed):
            subprocess.run(["convert", "-size", "160x120", "gradient:red-blue", "-quality", "85", seed], check=True)
    folders = {}
    for count in args.counts:
        folders[count] = os.path.join(work, f"huge{count}")
        make_folder(folders[count], count, seed)

    env = dict(os.environ)
    server = None
    if args.offscreen:
        env["QT_QPA_PLATFORM"] = "offscreen"
    else:
        server, env["DISPLAY"] = start_xvfb()
        env["QT_QPA_PLATFORM"] = "xcb"
    runtime = tempfile.mkdtemp()
    os.chmod(runtime, 0o700)
    env.setdefault("XDG_RUNTIME_DIR", runtime)
    page_env = dict(env, SUITE_BENCH_EXIT="page-filled")
    times = {}
    peaks = {}
    cpus = {}
    ratios = {}
    loads = []
    try:
        for turn in range(args.rounds + 1):
            for count, folder in folders.items():
                results = {"readdir": run([ref_tools, "names", folder], folder, env)}
                for name, binary in programs.items():
                    results[name] = run([binary], folder, page_env)
                if turn == 0:
                    continue
                for name, (ms, mb, cpu) in results.items():
                    times.setdefault((count, name), []).append(ms)
                    peaks.setdefault((count, name), []).append(mb)
                    cpus.setdefault((count, name), []).append(cpu)
                    # Each turn's own ratio: the load moves from minute to minute, a turn's
                    # two processes see the same.
                    ratios.setdefault((count, name), []).append(ms / results["readdir"][0])
            loads.append(float(open("/proc/loadavg").read().split()[0]))
    finally:
        if server:
            server.kill()
        shutil.rmtree(runtime, ignore_errors=True)
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)

    platform = "offscreen" if args.offscreen else "Xvfb"
    held = True
    if not args.tsv:
        print(f"{args.rounds} rounds on {platform}, load average {min(loads):.1f}-{max(loads):.1f}; "
              "medians of whole processes")
        print(f"{'files':>9} {'program':8} {'median ms':>10} {'/ readdir':>10} {'turn ratio':>11} "
              f"{'CPU ms':>8} {'peak MB':>8}")
    for count in folders:
        ref = statistics.median(times[(count, "readdir")])
        for name in ["readdir", *programs]:
            ms = statistics.median(times[(count, name)])
            mb = max(peaks[(count, name)])
            cpu = statistics.median(cpus[(count, name)])
            turn = statistics.median(ratios[(count, name)])
            ratio = ms / ref
            if name == "picsift":
                held = held and ratio <= 3 and (count < 1000000 or mb <= 200)
            if args.tsv:
                if name != "readdir":
                    print(f"{name} window and first page, {count} files (vs readdir)\t{ms:.1f}\t{ref:.1f}\t{ratio:.2f}")
            else:
                print(f"{count:9} {name:8} {ms:10.1f} {ratio:10.2f} {turn:11.2f} {cpu:8.0f} {mb:8.1f}")
    if not args.tsv:
        print("targets (picsift at most 3x readdir; at most 200 MB at 1,000,000):", "hold" if held else "missed")
    return 0 if held else 1


if __name__ == "__main__":
    sys.exit(main())
