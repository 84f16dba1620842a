#!/usr/bin/python3
"""picsift end to end: started in a folder of three JPEG files and two metafiles, the first page
of 9 shows the five files in name order, pictures in the JPEG cells only, the counters 5 and 5,
and no navigation; a page of 4 then pages forward and back with the buttons.

    tests/e2e/picsift.py --picsift PATH [--artifacts DIR] [--window-shot PNG]

--window-shot also saves the window's picture there (the README's screenshot).
"""

import atexit
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from a11y import WHITE, Rect, check, main, wait_until  # noqa: E402

# name, colour, width x height. Sizes against the 183 x 165 cells of a page of 9: smaller in
# both directions (drawn at natural size, centred), larger in both (squeezed into the cell),
# lower than the cell but wider (natural size, centred, cut at the cell's sides).
PICTURES = [
    ("1 red.jpg", (255, 0, 0), 60, 40),
    ("2 Blue.jpeg", (0, 0, 255), 400, 300),
    ("3 green.jpg", (0, 160, 0), 500, 50),
]
METAFILES = ["a.emf", "b.wmf"]
NAV = ["First Image", "Previous Image", "Next Image", "Last Image"]


def near(p, colour, tolerance=60):
    # JPEG blurs edges and shifts colours a little.
    return sum(abs(a - b) for a, b in zip(p, colour)) <= tolerance


def make_folder(root):
    for name, (r, g, b), w, h in PICTURES:
        subprocess.run(["convert", "-size", f"{w}x{h}", f"xc:rgb({r},{g},{b})", "-quality", "95",
                        str(root / name)], check=True, timeout=30)
    (root / "a.emf").write_bytes(b"\x01\x00\x00\x00 not really an enhanced metafile")
    (root / "b.wmf").write_bytes(b"\xd7\xcd\xc6\x9a not really a metafile")


class MainWindow:
    """The controls of picsift's main window that the test reads, looked up once."""

    def __init__(self, win):
        self.win = win
        found = win.find_each([("Total Image Files", "text"), ("Last", "text")]
                              + [(n, "push button") for n in NAV] + [(f"Picture {n}", None) for n in range(1, 26)])
        self.total, self.last = found[:2]
        self.nav = found[2:6]
        self.cells = found[6:]

    def counters(self):
        return (self.total.text.strip(), self.last.text.strip())

    def nav_enabled(self):
        return [b.enabled for b in self.nav]


def check_first_page(desktop, m, args):
    win = m.win
    files = [i.name for i in win.find("Files", "list").children()]
    expected = [p[0] for p in PICTURES] + METAFILES
    check(files == expected, f"file list shows {files}, expected {expected}")

    cells = m.cells
    for n, cell in enumerate(cells, 1):
        check(cell.showing == (n <= 9), f"Picture {n} {'hidden' if n <= 9 else 'shown'} on a page of 9")
    # A cell's hint is the file it shows; refused metafiles and cells past the end show nothing.
    hints = [c.description for c in cells[:9]]
    want = [p[0] for p in PICTURES] + [""] * 6
    check(hints == want, f"cell hints are {hints}, expected {want}")

    for name, button in zip(NAV, m.nav):
        check(button.showing, f"{name} is not on screen")
        check(not button.enabled, f"{name} is enabled with all five files on one page")
    check(not win.find("Loading ").showing, "the Loading indicator is still shown")

    rects = [c.extents for c in cells[:9]]
    for r in rects:
        check(r.width == 183 and r.height == 165, f"cell of {r.width} x {r.height}, expected 183 x 165")

    # The window paints after its controls have their state: wait for the last picture to show.
    def painted():
        shot = desktop.screenshot()
        return shot if not shot.is_all(rects[2], WHITE) else None

    shot = wait_until(painted, 10, "the third picture on the screen")
    # Cells 1-3: pictures. Where each one lies in its cell follows from its size.
    red, blue, green = (p[1] for p in PICTURES)
    r1 = rects[0]
    check(not shot.is_all(r1, WHITE), "cell 1 is all white")
    check(near(next(shot.pixels(Rect(*r1.center, 1, 1))), red), "cell 1 has no red picture in its centre")
    red_pixels = shot.count(r1, lambda p: near(p, red))
    check(abs(red_pixels - 60 * 40) < 60 * 40 * 0.1, f"cell 1 has {red_pixels} red pixels, the picture has 2400")
    check(shot.is_all(Rect(r1.x, r1.y, 20, 20), WHITE), "cell 1's picture is not centred at natural size")

    r2 = rects[1]
    blue_pixels = shot.count(r2, lambda p: near(p, blue))
    check(blue_pixels >= r2.width * r2.height * 0.98,
          f"cell 2's picture does not fill the cell ({blue_pixels} of {r2.width * r2.height} pixels blue)")

    r3 = rects[2]
    mid = r3.center[1]
    check(near(next(shot.pixels(Rect(r3.x, mid, 1, 1))), green)
          and near(next(shot.pixels(Rect(r3.x + r3.width - 1, mid, 1, 1))), green),
          "cell 3's wide picture does not reach both sides of the cell")
    check(shot.is_all(Rect(r3.x, r3.y, r3.width, 20), WHITE)
          and shot.is_all(Rect(r3.x, r3.y + r3.height - 20, r3.width, 20), WHITE),
          "cell 3's low picture is not drawn at natural height, centred")

    for n in range(4, 10):
        check(shot.is_all(rects[n - 1], WHITE), f"cell {n} is not empty (all white)")

    window_shot = desktop.save_screenshot(args.artifacts / "picsift-window.png", win.extents)
    if args.window_shot:
        desktop.save_screenshot(args.window_shot, win.extents)
    print(f"window: {window_shot}")


def check_paging(desktop, m):
    # A page of 4: the fifth file is on the next page.
    desktop.click(m.win.find("4", "radio button"))
    wait_until(lambda: m.counters() == ("5", "4"), 10, "counters 5 / 4 on a page of 4")
    check(m.nav_enabled() == [False, False, True, True], f"page 1 of 2: navigation {m.nav_enabled()}")
    check(not m.cells[4].showing, "Picture 5 is shown on a page of 4")

    desktop.click(m.nav[NAV.index("Next Image")])
    wait_until(lambda: m.counters()[1] == "5", 10, "Last 5 after Next Image")
    check(m.nav_enabled() == [True, True, False, False], f"page 2 of 2: navigation {m.nav_enabled()}")
    hints = [c.description for c in m.cells[:4]]
    check(hints == ["", "", "", ""], f"the last page (b.wmf) shows {hints}")

    m.nav[NAV.index("First Image")].press()
    wait_until(lambda: m.counters()[1] == "4", 10, "Last 4 after First Image")
    check(m.cells[0].description == PICTURES[0][0], "First Image did not go back to the first file")


def test(desktop, args):
    folder = Path(tempfile.mkdtemp(prefix="picsift-e2e-"))
    atexit.register(shutil.rmtree, folder, True)  # after picsift has ended
    make_folder(folder)
    app = desktop.launch([args.picsift], cwd=folder)
    m = MainWindow(app.window("Lumenfind", timeout=20))
    wait_until(lambda: m.counters() == ("5", "5"), 15, "Total Image Files 5 and Last 5")
    check_first_page(desktop, m, args)
    check_paging(desktop, m)
    check(app.running(), "picsift ended")


if __name__ == "__main__":
    sys.exit(main(test, programs=["picsift"], options=["window-shot"]))
