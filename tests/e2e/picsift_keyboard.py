#!/usr/bin/python3
"""picsift by keyboard and screen reader on a real display: Tab reaches the first picture cell,
Return shows it over the screen, the arrows move to the next cell, the Menu key opens the
picture menu at the cell, and a screen reader's press on a cell shows its picture too.

    tests/e2e/picsift_keyboard.py --picsift PATH [--artifacts DIR]
"""

import atexit
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from a11y import check, main, wait_until  # noqa: E402
from picsift_menu import menu_at  # noqa: E402

PICTURES = [("harbour.jpg", "steelblue"), ("meadow.jpg", "green"), ("sunrise.jpg", "orange")]


def full_screen_of(desktop, app, name):
    """The full-screen window showing name; closed again with Escape."""
    full = app.window("Full screen", timeout=10)
    wait_until(lambda: full.find("Picture").description == name, 10, f"{name} over the screen")
    desktop.key("Escape")
    app.wait_closed(full)


def test(desktop, args):
    folder = Path(tempfile.mkdtemp(prefix="picsift-keys-"))
    atexit.register(shutil.rmtree, folder, True)
    for name, colour in PICTURES:
        subprocess.run(["convert", "-size", "320x240", f"gradient:{colour}-white", str(folder / name)],
                       check=True, timeout=30)
    app = desktop.launch([args.picsift], cwd=folder)
    win = app.window("Lumenfind", timeout=20)
    wait_until(lambda: win.find("Total Image Files", "text").text.strip() == "3", 15, "three files listed")
    cells = win.find_each([(f"Picture {n}", None) for n in (1, 2, 3)])
    wait_until(lambda: cells[0].description == "harbour.jpg", 10, "the first picture")
    check("Press" in cells[0].actions(), f"a cell offers {cells[0].actions()}, no Press")

    # Tab from the start of the window until the first cell has the focus.
    desktop.focus(win)
    for _ in range(30):
        if cells[0].focused:
            break
        desktop.key("Tab")
    wait_until(lambda: cells[0].focused, 2, "Picture 1 to have the keyboard focus by Tab")

    desktop.key("Return")
    full_screen_of(desktop, app, "harbour.jpg")
    desktop.focus(win)  # no window manager here to give the window the keyboard back
    wait_until(lambda: cells[0].focused, 5, "the focus back on Picture 1")

    desktop.key("Right")
    wait_until(lambda: cells[1].focused, 5, "Picture 2 focused by the right arrow")
    desktop.key("Menu")
    # The menu is no object on the bus: it is seen where it is drawn, from the cell's centre.
    centre = cells[1].extents.center
    wait_until(lambda: menu_at(desktop, centre), 5, f"the picture menu at the cell's centre {centre}")
    desktop.key("Down", "Return")  # its first item: Show In Screen
    full_screen_of(desktop, app, "meadow.jpg")

    # A screen reader's press.
    cells[2].press()
    full_screen_of(desktop, app, "sunrise.jpg")
    check(app.running(), "picsift ended")


if __name__ == "__main__":
    sys.exit(main(test, programs=["picsift"]))
