#!/usr/bin/python3
"""picsift's slide show end to end: over a folder of three pictures, set up from the top bar's
"Slide Show" button with three seconds a slide, the full-screen window shows each picture in turn
(the screen's colour changes from one to the next and comes round again), and Escape returns
to the main window.

    tests/e2e/picsift_slideshow.py --picsift PATH [--artifacts DIR]
"""

import atexit
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from a11y import Rect, check, main, wait_until  # noqa: E402

PICTURES = [("a.jpg", (220, 30, 30)), ("b.jpg", (30, 200, 30)), ("c.jpg", (40, 40, 220))]


def near(p, colour, tolerance=60):
    return sum(abs(a - b) for a, b in zip(p, colour)) <= tolerance


def centre_colour(desktop):
    shot = desktop.screenshot()
    x, y = shot.width // 2, shot.height // 2
    return next(shot.pixels(Rect(x, y, 1, 1)))


def test(desktop, args):
    folder = Path(tempfile.mkdtemp(prefix="picsift-slides-"))
    atexit.register(shutil.rmtree, folder, True)
    for name, (r, g, b) in PICTURES:
        subprocess.run(["convert", "-size", "900x700", f"xc:rgb({r},{g},{b})", str(folder / name)],
                       check=True, timeout=30)
    app = desktop.launch([args.picsift], cwd=folder)
    win = app.window("Lumenfind", timeout=20)
    wait_until(lambda: win.find("Total Image Files", "text").text.strip() == "3", 15, "three files listed")

    desktop.click(win.find("Slide Show", "push button"))
    seconds = win.find("Seconds", "text")
    wait_until(lambda: seconds.showing, 5, "the slide show panel")
    check(seconds.text == "5", f"the seconds box starts at {seconds.text!r}, expected '5'")
    check(win.find("Include Sub Directories", "check box").showing, "no 'Include Sub Directories' box")
    desktop.click(seconds)
    desktop.key("ctrl+a", "3")
    desktop.click(win.find("OK", "push button", showing=True))

    # The show: each picture in turn over the screen, then round again. The picture tells a
    # screen reader which file it shows; the screen shows its colour.
    full = app.window("Full screen", timeout=10)
    picture = full.find("Picture")
    seen = []
    deadline = time.monotonic() + 40
    while time.monotonic() < deadline and len(seen) < 4:
        name = picture.description
        if name and (not seen or seen[-1] != name):
            seen.append(name)
            if len(seen) <= 3:
                colour = dict(PICTURES)[name]
                wait_until(lambda: near(centre_colour(desktop), colour) or picture.description != name, 5,
                           f"{name} on the screen")
                desktop.save_screenshot(args.artifacts / f"slide-{len(seen)}-{name}.png")
        time.sleep(0.05)
    check(seen[:4] == ["a.jpg", "b.jpg", "c.jpg", "a.jpg"], f"slides seen in this order: {seen}")

    desktop.key("Escape")
    # The main window is centred on the screen; its middle is an empty cell of the page.
    on_slide = lambda: any(near(centre_colour(desktop), c) for _, c in PICTURES)  # noqa: E731
    wait_until(lambda: not on_slide(), 10, "the show to end")
    time.sleep(1.5)  # a tick of a timer left running would bring a slide back
    check(not on_slide(), "a slide is back on the screen after Escape")
    check(win.showing, "the main window is not shown after the show")
    check(not win.find("Slide Show", "label").showing, "the set-up panel is still open after the show")
    check(app.running(), "picsift ended")


if __name__ == "__main__":
    sys.exit(main(test, programs=["picsift"]))
