#!/usr/bin/python3
"""picsift's save window end to end: a click on a picture, "Save to File" and "As Bitmap" open
the bitmap page with "24-bit" chosen for a JPEG source; "&Return" closes it. "As Jpeg" opens the
JPEG page; quality 75 with "Progressive Encoding" ticked and "&Save" bring the real file dialog,
which offers the picture's name; the name typed there becomes a progressive JPEG in the listed
folder, and the main window carries on.

    tests/e2e/picsift_save.py --picsift PATH [--artifacts DIR] [--window-shot PNG]

--window-shot also saves the bitmap page's picture there (the README's screenshot).
"""

import atexit
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from a11y import E2EError, check, main, wait_until  # noqa: E402


def progressive(data):
    """The JPEG's frame marker is SOF2 (progressive, Huffman): walks the markers to the frame."""
    at = 2
    while at + 4 <= len(data) and data[at] == 0xFF:
        marker = data[at + 1]
        if 0xC0 <= marker <= 0xCF and marker not in (0xC4, 0xC8, 0xCC):
            return marker == 0xC2
        at += 2 + (data[at + 2] << 8 | data[at + 3])
    return False


def shown(container, name, role):
    """The one control of that name and role on screen (both pages hold a "Save" button)."""
    def one():
        found = container.find_all(name, role, showing=True)
        check(len(found) <= 1, f"{len(found)} controls named {name!r} on screen in {container}")
        return found[0] if found else None

    return wait_until(one, 5, f"a {role} named {name!r} on screen in {container}")


def open_save_window(desktop, app, win, entry, title):
    """Picture 1's menu, "Save to File", then entry. Pop-up menus are not on the accessibility
    bus, so the keyboard walks the menu from its end (the first Up takes "Exit"): "Save to
    File" is the first item above "Exit" that opens a submenu, whichever of the items between
    are enabled by then."""
    keys = ["Return"] if entry == "As Bitmap" else ["Down", "Return"]
    for ups in range(1, 4):
        desktop.click(win.find("Picture 1"))
        desktop.key(*["Up"] * (1 + ups), "Right", *keys)
        try:
            return app.window(title, timeout=3)
        except E2EError:
            desktop.key("Escape", "Escape")
            check(app.windows() == [win] or [w.name for w in app.windows()] == ["Lumenfind"],
                  f"windows left open while looking for the menu: {[w.name for w in app.windows()]}")
    raise E2EError(f"no window {title!r} after Save to File, {entry}")


def test(desktop, args):
    folder = Path(tempfile.mkdtemp(prefix="picsift-save-"))
    atexit.register(shutil.rmtree, folder, True)
    # ImageMagick's built-in logo, narrower than the 370-pixel preview: shown at its own size.
    subprocess.run(["convert", "logo:", "-resize", "360x270!", "-quality", "95", str(folder / "holiday.jpeg")],
                   check=True, timeout=30)
    app = desktop.launch([args.picsift], cwd=folder)
    win = app.window("Lumenfind", timeout=20)
    wait_until(lambda: win.find("Total Image Files", "text").text.strip() == "1", 15, "the file listed")

    save = open_save_window(desktop, app, win, "As Bitmap", "Save image as Bitmap")
    # Qt names a combo box after its current item; the label beside it labels it for readers.
    shown(save, "24-bit", "combo box")
    check(not shown(save, "Monochrome", "check box").checked, "Monochrome is ticked for a JPEG source")
    shown(save, "Bitmap preview", None)
    shot = desktop.save_screenshot(args.artifacts / "picsift-save.png", save.extents)
    if args.window_shot:
        desktop.save_screenshot(args.window_shot, save.extents)
    check(shot.exists(), "no screenshot of the save window")
    desktop.click(shown(save, "Return", "push button"))
    app.wait_closed(save)
    check(sorted(p.name for p in folder.iterdir()) == ["holiday.jpeg"], "Return wrote a file")

    save = open_save_window(desktop, app, win, "As Jpeg", "Save image as JPeg")
    quality = shown(save, "Compression Quality", "text")
    check(quality.text == "100", f"the quality starts at {quality.text!r}")
    desktop.focus(save)
    desktop.click(quality)
    desktop.key("ctrl+a", "7", "5")
    progressive_box = shown(save, "Progressive Encoding", "check box")
    desktop.click(progressive_box)
    wait_until(lambda: progressive_box.checked, 5, "Progressive Encoding ticked")
    check(quality.text == "75", f"the quality reads {quality.text!r} after typing 75")
    desktop.click(shown(save, "Save", "push button"))

    dialog = app.window("Save As", timeout=15)
    name = wait_until(lambda: next((c for c in dialog.find_all(role="text") if c.showing and c.text == "holiday"),
                                   None), 10, "the file dialog to offer 'holiday'")
    desktop.focus(dialog)
    desktop.click(name)
    desktop.key("ctrl+a", "t", "r", "i", "p", "Return")
    app.wait_closed(dialog)
    app.wait_closed(save)
    written = folder / "trip.jpg"
    wait_until(written.exists, 10, "trip.jpg to be written")
    data = written.read_bytes()
    check(data[:2] == b"\xff\xd8", "trip.jpg is no JPEG")
    check(progressive(data), "trip.jpg is not progressive")
    identify = subprocess.run(["identify", "-format", "%w %h %Q", str(written)], capture_output=True, text=True,
                              timeout=30)
    check(identify.stdout.strip() == "360 270 75", f"trip.jpg: width, height, quality {identify.stdout!r}")

    # The main window carries on in its folder: the picture is saved again from its cell.
    check(app.running(), "picsift ended")
    save = open_save_window(desktop, app, win, "As Bitmap", "Save image as Bitmap")
    desktop.click(shown(save, "Return", "push button"))
    app.wait_closed(save)


if __name__ == "__main__":
    sys.exit(main(test, programs=["picsift"], options=["window-shot"]))
