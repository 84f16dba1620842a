#!/usr/bin/python3
"""picsift started as a launcher starts it, with a path: a picture opens its folder with the page
starting at it (a relative path taken from the folder picsift was started in; of several, the
first), a folder opens without the folder it was started in being read, and a path that
is not there gives an error box, then the folder it was started in.

    tests/e2e/picsift_arguments.py --picsift PATH [--artifacts DIR]
"""

import atexit
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from a11y import check, main, wait_until  # noqa: E402

NAMES = ["a.jpg", "b.jpg", "c.jpg", "d.jpg"]


def counters(win):
    return tuple(win.find(name, "text").text.strip() for name in ("Total Image Files", "Last"))


def test(desktop, args):
    root = Path(tempfile.mkdtemp(prefix="picsift-args-e2e-"))
    atexit.register(shutil.rmtree, root, True)  # after picsift has ended
    pictures = root / "pictures"
    pictures.mkdir()
    for name in NAMES:
        subprocess.run(["convert", "-size", "40x30", "xc:rgb(200,40,40)", str(pictures / name)],
                       check=True, timeout=30)
    elsewhere = root / "elsewhere"
    elsewhere.mkdir()

    # A picture: its folder, the page starting at its line.
    app = desktop.launch([args.picsift, pictures / "c.jpg"], cwd=elsewhere, name="picsift-file")
    win = app.window("Lumenfind", timeout=20)
    wait_until(lambda: counters(win) == ("4", "4"), 15, "Total Image Files 4 and Last 4 in the pictures' folder")
    hints = [win.find(f"Picture {n}").description for n in (1, 2, 3)]
    check(hints == ["c.jpg", "d.jpg", ""], f"the page starts with {hints}, expected c.jpg, d.jpg")
    app.process.terminate()
    app.process.wait(timeout=10)

    # Two pictures as a file manager hands them over, by paths relative to the folder picsift
    # is started in: one window, at the first of them, with no error box.
    app = desktop.launch([args.picsift, Path("pictures") / "b.jpg", Path("pictures") / "d.jpg"], cwd=root,
                         name="picsift-relative")
    win = app.window("Lumenfind", timeout=20)
    wait_until(lambda: counters(win) == ("4", "4"), 15, "Total Image Files 4 and Last 4 in the pictures' folder")
    hints = [win.find(f"Picture {n}").description for n in (1, 2, 3)]
    check(hints == ["b.jpg", "c.jpg", "d.jpg"], f"the page starts with {hints}, expected b.jpg, c.jpg, d.jpg")
    app.expect_no_window("Error", 1.5)
    check(len(app.windows()) == 1, f"picsift shows {len(app.windows())} windows, expected one")
    app.process.terminate()
    app.process.wait(timeout=10)

    # A folder, started from one that holds a broken picture: the window opens in the folder
    # named, and the folder it was started in is never read (its picture would give a box).
    (elsewhere / "broken.jpg").write_bytes(b"\xff\xd8\xff\xe0 not a picture")
    app = desktop.launch([args.picsift, pictures], cwd=elsewhere, name="picsift-folder")
    win = app.window("Lumenfind", timeout=20)
    wait_until(lambda: counters(win)[0] == "4", 15, "Total Image Files 4 in the folder named")
    hints = [win.find(f"Picture {n}").description for n in (1, 2, 3, 4)]
    check(hints == NAMES, f"the page shows {hints}, expected {NAMES}")
    app.expect_no_window("Error", 1.5)
    app.process.terminate()
    app.process.wait(timeout=10)

    # A path that is not there: the box names it and why; then the folder it was started in.
    missing = root / "not here"
    app = desktop.launch([args.picsift, missing], cwd=pictures, name="picsift-missing")
    box = app.window("Error", timeout=20)
    said = [c.text for c in box.find_all(role="label") if c.text] + [box.description or ""]
    want = f'Cannot open "{missing}": No such file or directory'
    check(want in said, f"the error box says {said}, expected {want!r}")
    desktop.click(box.find("OK", "push button"))
    app.wait_closed(box)
    win = app.window("Lumenfind", timeout=10)
    wait_until(lambda: counters(win)[0] == "4", 15, "the start folder's four pictures")
    check(app.running(), "picsift ended after the error box")


if __name__ == "__main__":
    sys.exit(main(test, programs=["picsift"]))
