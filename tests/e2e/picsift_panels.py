#!/usr/bin/python3
"""picsift's panels end to end: the slide show set-up panel answers Return and Escape wherever the
focus is in the main window (Return starts the show, or says "No Images found for SlideShow." in
an empty folder; Escape closes the panel), and the printer panel's caption can be read, over the
accessibility bus and on the screen, light on the black full-screen window.

    tests/e2e/picsift_panels.py --picsift PATH [--artifacts DIR]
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

PICTURE_MENU = ["Show In Screen", "Show Full Size", "Details", "Print As Is", "Print Full Page",
                "Copy to Clipboard", "Save to File", "Copy to", "Exit"]


def make_folder(pictures):
    folder = Path(tempfile.mkdtemp(prefix="picsift-panels-"))
    atexit.register(shutil.rmtree, folder, True)
    for name, colour in pictures:
        subprocess.run(["convert", "-size", "320x240", f"xc:{colour}", str(folder / name)], check=True, timeout=30)
    return folder


def open_slide_panel(desktop, win):
    desktop.click(win.find("Slide Show", "push button"))
    seconds = win.find("Seconds", "text")
    wait_until(lambda: seconds.showing, 5, "the slide show panel")
    # The focus away from the panel's buttons: in the seconds box.
    desktop.click(seconds)
    return seconds


def pictures_folder(desktop, args):
    folder = make_folder([("a.jpg", "red"), ("wide.jpg", "steelblue")])
    (folder / "empty").mkdir()
    app = desktop.launch([args.picsift], cwd=folder)
    win = app.window("Lumenfind", timeout=20)
    wait_until(lambda: win.find("Total Image Files", "text").text.strip() == "2", 15, "two files listed")

    # Escape closes the panel; no show starts.
    seconds = open_slide_panel(desktop, win)
    desktop.key("Escape")
    wait_until(lambda: not seconds.showing, 5, "Escape to close the panel")
    app.expect_no_window(["Full screen"], 1)

    # Return starts the show over the folder's pictures; Escape ends it.
    open_slide_panel(desktop, win)
    desktop.key("Return")
    full = app.window("Full screen", timeout=10)
    wait_until(lambda: full.find("Picture").description in ("a.jpg", "wide.jpg"), 10, "a slide on the screen")
    desktop.key("Escape")
    app.wait_closed(full)
    wait_until(lambda: not seconds.showing, 5, "the panel to close after the show")

    # The printer panel's caption, read over the bus and on the screen.
    cell = win.find("Picture 2")
    wait_until(lambda: cell.description == "wide.jpg", 15, "the picture in its cell")
    desktop.click(cell)
    time.sleep(0.5)  # the picture menu opens at the pointer
    desktop.key(*(["Down"] * (PICTURE_MENU.index("Print As Is") + 1)), "Return")
    full = app.window("Full screen", timeout=10)
    caption = full.find("Print As Is", "label", showing=True)
    r = caption.extents
    check(r.width > 0 and r.height > 0, f"the caption has no place on the screen: {r}")
    shot = desktop.screenshot()
    desktop.save_screenshot(args.artifacts / "printer-panel.png", Rect(max(r.x - 30, 0), max(r.y - 20, 0), 320, 160))
    light = shot.count(r, lambda p: min(p) >= 200)
    dark = shot.count(r, lambda p: max(p) <= 40)
    check(light >= 40, f"the caption has {light} light pixels: it cannot be read")
    check(dark >= r.width * r.height // 2, f"the caption stands on {dark} dark pixels of {r.width * r.height}")
    desktop.click(full.find("Return", "push button"))
    app.wait_closed(full)

    # In a folder without pictures Return says there is nothing to show.
    empty = win.find("Folders", "list").find("empty", "list item")
    desktop.click(empty)
    desktop.xdotool("click", "1")  # the second click of a double-click
    wait_until(lambda: win.find("Total Image Files", "text").text.strip() == "0", 10, "the empty folder listed")
    seconds = open_slide_panel(desktop, win)
    desktop.key("Return")
    box = app.window("Information", timeout=10)
    check(box.description == "No Images found for SlideShow.", f"the message says {box.description!r}")
    desktop.click(box.find("OK", "push button"))
    app.wait_closed(box)
    check(not seconds.showing, "the panel is still open after the message")
    check(app.running(), "picsift ended")


def test(desktop, args):
    pictures_folder(desktop, args)


if __name__ == "__main__":
    sys.exit(main(test, programs=["picsift"]))
