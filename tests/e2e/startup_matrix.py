#!/usr/bin/python3
"""Every program started as a user starts it, on a real X display: in the current folder, with a
folder and with a file on the command line; picsift with a first page of each kind of file it
reads; the accessibility bridge on and off; the screen at scale 1 and 2. Each start must show a
window within a bound and still run once its first page (for picsift) is decoded.

The rows cover each value once; the starts that race (picsift in a current folder whose first
page holds a bitmap or an icon, where the first page decodes while the toolkit starts) run
several times.

    tests/e2e/startup_matrix.py --picsift PATH --TestVelCheckFolder PATH
        --CheckFolderAndFiles PATH --msgdemo PATH [--artifacts DIR]
"""

import atexit
import itertools
import os
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from a11y import E2EError, check, main, wait_until  # noqa: E402

WINDOW_BOUND = 15  # seconds from the start to the first window
SETTLE = 0.6  # seconds the program must go on running once its window is up
RACY_REPEATS = 3

# One picture of each kind picsift reads, as ImageMagick writes it: (file name, convert arguments).
GRADIENT = ["-size", "300x200", "gradient:red-blue"]
KINDS = [
    ("baseline.jpg", [*GRADIENT, "JPG:{}"]),
    ("progressive.jpg", [*GRADIENT, "-interlace", "JPEG", "JPG:{}"]),
    ("bits1.bmp", [*GRADIENT, "-type", "bilevel", "BMP3:{}"]),
    ("bits4.bmp", [*GRADIENT, "-colors", "16", "-type", "palette", "BMP3:{}"]),
    ("bits8.bmp", [*GRADIENT, "-colors", "200", "-type", "palette", "-compress", "none", "BMP3:{}"]),
    ("rle8.bmp", [*GRADIENT, "-colors", "200", "-type", "palette", "-compress", "RLE", "BMP3:{}"]),
    ("bits16.bmp", [*GRADIENT, "-define", "bmp:subtype=RGB565", "BMP:{}"]),
    ("bits24.bmp", [*GRADIENT, "-type", "truecolor", "BMP3:{}"]),
    ("bits32.bmp", [*GRADIENT, "-alpha", "set", "-channel", "A", "-evaluate", "set", "80%", "BMP:{}"]),
    ("os2.bmp", [*GRADIENT, "-colors", "200", "-type", "palette", "BMP2:{}"]),
    ("small.ico", ["-size", "32x32", "gradient:red-blue", "ICO:{}"]),
    ("png.ico", ["-size", "256x256", "gradient:red-blue", "-define", "icon:auto-resize=256", "ICO:{}"]),
]

# A folder too large to be read in one go at the start (it is read on a thread while the toolkit
# starts, and its first page decodes once the toolkit is up): every kind above, then as many
# JPEG links as make it large. Its first page holds bitmaps and an icon.
BIG = "big"
BIG_LINKS = 3000
BIG_FIRST = "baseline.jpg"  # the first name of the big folder, in the file list's order

STARTS = ("current", "folder", "file")
BRIDGE_OFF = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": None, "QT_ACCESSIBILITY": "0"}


def make_folders(root):
    """A folder per kind, holding that one picture; and a folder of text files for the tree."""
    folders = {}
    for name, argv in KINDS:
        folder = root / Path(name).stem
        folder.mkdir()
        subprocess.run(["convert", *[a.format(folder / name) for a in argv]], check=True, timeout=60)
        folders[name] = folder
    big = root / BIG
    big.mkdir()
    for name, folder in folders.items():
        shutil.copyfile(folder / name, big / name)
    for i in range(BIG_LINKS):
        os.link(big / BIG_FIRST, big / f"zz_{i:05d}.jpg")
    folders[BIG] = big
    plain = root / "plain"
    (plain / "inner").mkdir(parents=True)
    (plain / "notes.txt").write_text("notes\n")
    return folders, plain


def rows():
    """(program, kind or None, start, bridge, scale, repeats)."""
    combos = list(itertools.product(STARTS, (True, False), (1, 2)))
    table = []
    # picsift: every kind in the racy start, the bridge on, several times where the first page
    # is not all JPEG; and every kind once more in one of the other combinations, so each
    # combination is met.
    for i, (name, _) in enumerate(KINDS):
        racy = not name.endswith(".jpg")
        table.append(("picsift", name, "current", True, 1, RACY_REPEATS if racy else 1))
        start, bridge, scale = combos[i % len(combos)]
        table.append(("picsift", name, start, bridge, scale, 1))
    table.append(("picsift", BIG, "current", True, 1, RACY_REPEATS))
    table.append(("picsift", BIG, "folder", True, 2, 1))
    for program in ("TestVelCheckFolder", "CheckFolderAndFiles"):
        for start, bridge, scale in combos:
            table.append((program, None, start, bridge, scale, 1))
    for bridge, scale in itertools.product((True, False), (1, 2)):
        table.append(("msgdemo", None, "current", bridge, scale, 1))
    return table


def x_windows(desktop, pid):
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", ""], env=desktop.env,
                         capture_output=True, text=True, timeout=10)
    return out.stdout.split()


def start_once(desktop, args, program, kind, start, bridge, scale, folder, label):
    exe = getattr(args, program)
    argv, cwd = [exe], folder
    if start == "folder":
        argv.append(folder)
        cwd = folder.parent
    elif start == "file":
        target = folder / kind if kind and kind != BIG else next(p for p in folder.iterdir() if p.is_file())
        # A relative path with a folder part, as a shell user types it.
        argv.append(Path(folder.name) / target.name)
        cwd = folder.parent
    env = {} if bridge else dict(BRIDGE_OFF)
    env["QT_SCALE_FACTOR"] = str(scale)
    began = time.monotonic()
    app = desktop.launch(argv, cwd=cwd, name=program, env=env)

    def window_up():
        check(app.running(), f"{label}: ended with code {app.process.returncode} before its window showed")
        return x_windows(desktop, app.process.pid)

    wait_until(window_up, WINDOW_BOUND, f"{label}: a window")
    shown = time.monotonic() - began
    if program == "picsift" and bridge:
        # The first cell is named once its picture is loaded into it.
        win = app.window("Lumenfind", timeout=WINDOW_BOUND)
        first = BIG_FIRST if kind == BIG else kind
        wait_until(lambda: win.find("Picture 1").description == first, WINDOW_BOUND,
                   f"{label}: the first cell to show {first}")
    deadline = time.monotonic() + SETTLE
    while time.monotonic() < deadline:
        check(app.running(), f"{label}: ended with code {app.process.returncode} after its window showed")
        time.sleep(0.05)
    app.process.terminate()
    try:
        app.process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        app.process.kill()
        raise E2EError(f"{label}: did not end on SIGTERM")
    return shown


def test(desktop, args):
    root = Path(tempfile.mkdtemp(prefix="startup-matrix-"))
    atexit.register(shutil.rmtree, root, True)
    folders, plain = make_folders(root)
    starts = 0
    slowest = (0, "")
    for program, kind, start, bridge, scale, repeats in rows():
        folder = folders[kind] if kind else plain
        for n in range(repeats):
            label = (f"{program} [{kind or 'plain'}, {start}, bridge {'on' if bridge else 'off'}, scale {scale}]"
                     + (f" #{n + 1}" if repeats > 1 else ""))
            shown = start_once(desktop, args, program, kind, start, bridge, scale, folder, label)
            # One program of each name stays listed: its log (shared by the name) is searched for
            # sanitizer reports at the end, and a failure's report reads the programs listed.
            desktop.apps[:] = [a for a in desktop.apps[:-1] if a.name != program] + desktop.apps[-1:]
            starts += 1
            slowest = max(slowest, (shown, label))
    print(f"{starts} starts; the slowest window: {slowest[0]:.2f} s, {slowest[1]}")


if __name__ == "__main__":
    sys.exit(main(test, programs=["picsift", "TestVelCheckFolder", "CheckFolderAndFiles", "msgdemo"]))
