#!/usr/bin/python3
"""picsift's picture menu and window shell end to end: a click on a picture opens the menu at the
pointer; "Details" shows the details panel; "Show In Screen" opens the picture over the screen and
Escape returns with the pointer over the middle of the main window; the help button's "About"
opens the about window (265 pixels high, 440 after "User Agreement"); closing the main window
shows "Goodbye" for about a second before the program ends.

    tests/e2e/picsift_menu.py --picsift PATH [--artifacts DIR] [--shots DIR]

--shots also saves the main window and the about window there (the README's screenshots).
"""

import atexit
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from a11y import E2EError, Rect, check, main, wait_until  # noqa: E402


# Popup menus are not on the accessibility bus (Qt leaves popups out of the application's
# windows): their items are chosen with the keyboard, by position, as a person can.
PICTURE_MENU = ["Show In Screen", "Show Full Size", "Details", "Print As Is", "Print Full Page",
                "Copy to Clipboard", "Save to File", "Copy to", "Exit"]
HELP_MENU = ["Help", "About"]


def choose(desktop, menu, name):
    desktop.key(*(["Down"] * (menu.index(name) + 1)), "Return")


def menu_at(desktop, point):
    """The picture menu is drawn just below and right of point: its light background."""
    shot = desktop.screenshot()
    x, y = point
    p = next(shot.pixels(Rect(x + 30, y + 4, 1, 1)))
    return all(c >= 225 for c in p) and max(p) - min(p) <= 12


def test(desktop, args):
    folder = Path(tempfile.mkdtemp(prefix="picsift-menu-"))
    atexit.register(shutil.rmtree, folder, True)
    for name, colour in [("sunrise.jpg", "orange"), ("meadow.jpg", "green"), ("harbour.jpg", "steelblue")]:
        subprocess.run(["convert", "-size", "640x480", f"gradient:{colour}-white", str(folder / name)],
                       check=True, timeout=30)
    app = desktop.launch([args.picsift], cwd=folder)
    win = app.window("Lumenfind", timeout=20)
    wait_until(lambda: win.find("Total Image Files", "text").text.strip() == "3", 15, "three files listed")
    cell = win.find("Picture 1")
    wait_until(lambda: cell.description == "harbour.jpg", 10, "the first picture")

    # The menu opens where the pointer is.
    desktop.click(cell)
    pointer = desktop.pointer()
    wait_until(lambda: menu_at(desktop, pointer), 5, f"the picture menu at the pointer {pointer}")
    choose(desktop, PICTURE_MENU, "Details")
    name = win.find("Name", "text", showing=True)
    wait_until(lambda: name.text == "harbour.jpg", 5, "the details of harbour.jpg")
    check(win.find("Width", "text", showing=True).text == "640", "the details' width is not 640")
    check(win.find("Progressive Encoding", "check box", showing=True).showing, "no JPEG sub-panel")
    if args.shots:
        desktop.save_screenshot(Path(args.shots) / "picsift.png", win.extents)
    desktop.click(win.find("OK", "push button", showing=True))
    wait_until(lambda: not name.showing, 5, "the details panel to close")

    # Full screen, and back.
    desktop.click(cell)
    wait_until(lambda: menu_at(desktop, desktop.pointer()), 5, "the picture menu")
    choose(desktop, PICTURE_MENU, "Show In Screen")
    full = app.window("Full screen", timeout=10)
    wait_until(lambda: full.find("Picture").description == "harbour.jpg", 10, "the picture over the screen")
    desktop.key("Escape")
    app.wait_closed(full)
    r = win.extents
    px, py = desktop.pointer()
    check(abs(px - (r.x + r.width // 2)) <= 6 and abs(py - (r.y + r.height // 2)) <= 20,
          f"the pointer is at {px},{py}, not over the middle of the window {r}")

    # About, from the help button's menu.
    desktop.click(win.find("Help", "push button"))
    time.sleep(0.5)  # the help menu opens at the pointer
    choose(desktop, HELP_MENU, "About")
    about = app.window("About", timeout=10)
    wait_until(lambda: about.extents.height == 265, 5, "the about window 265 high")
    desktop.click(about.find("User Agreement", "push button"))
    wait_until(lambda: about.extents.height == 440, 5, "the about window 440 high")
    if args.shots:
        desktop.save_screenshot(Path(args.shots) / "picsift-about.png", about.extents)
    desktop.click(about.find("OK", "push button"))
    app.wait_closed(about)

    # Closing: "Goodbye" for about a second, then the program ends. A close sent in the moment
    # after the about window closes is at times not acted on (under load, about one run in
    # three), so it is asked again, as a user clicks the close box again.
    goodbye = None
    for _ in range(3):
        desktop.close(win)
        start = time.monotonic()
        try:
            goodbye = app.window("Goodbye", timeout=2)
            break
        except E2EError:
            continue
    check(goodbye is not None, "the goodbye after closing the main window")
    check(goodbye.extents.width == 240, f"the goodbye is {goodbye.extents.width} wide")
    wait_until(lambda: not app.running(), 10, "picsift to end")
    shown = time.monotonic() - start
    check(0.8 <= shown <= 4, f"the goodbye and the end took {shown:.1f} s")


if __name__ == "__main__":
    sys.exit(main(test, programs=["picsift"], options=["shots"]))
