#!/usr/bin/python3
"""picsift's printer panel over a print scheduler that takes the connection and never answers:
the full-screen window opens at once and keeps answering (over the accessibility bus, which the
window thread serves) while the panel waits with its list and "Print" disabled; a few seconds
later it says "Could not load printer", and Return closes the window.

The scheduler is a socket on the loopback address that picsift is pointed at with CUPS_SERVER.

    tests/e2e/picsift_hungcups.py --picsift PATH [--artifacts DIR]
"""

import atexit
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from a11y import Rect, check, main, wait_until  # noqa: E402

PICTURE_MENU = ["Show In Screen", "Show Full Size", "Details", "Print As Is", "Print Full Page",
                "Copy to Clipboard", "Save to File", "Copy to", "Exit"]


def silent_scheduler():
    """Listens on a free loopback port, takes every connection and never answers. Returns the port."""
    server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    server.bind(("127.0.0.1", 0))
    server.listen(16)
    held = []

    def hold():
        while True:
            try:
                conn, _ = server.accept()
            except OSError:
                return
            held.append(conn)  # open and unanswered until the test ends

    threading.Thread(target=hold, daemon=True).start()
    atexit.register(server.close)
    return server.getsockname()[1]


def test(desktop, args):
    folder = Path(tempfile.mkdtemp(prefix="picsift-hungcups-"))
    atexit.register(shutil.rmtree, folder, True)
    subprocess.run(["convert", "-size", "320x240", "xc:red", str(folder / "a.jpg")], check=True, timeout=30)

    desktop.env["CUPS_SERVER"] = f"127.0.0.1:{silent_scheduler()}"
    app = desktop.launch([args.picsift], cwd=folder)
    win = app.window("Lumenfind", timeout=20)
    wait_until(lambda: win.find("Total Image Files", "text").text.strip() == "1", 15, "the file listed")
    cell = win.find("Picture 1")
    wait_until(lambda: cell.description == "a.jpg", 15, "the picture in its cell")
    desktop.click(cell)
    time.sleep(0.5)  # the picture menu opens at the pointer
    desktop.key(*(["Down"] * (PICTURE_MENU.index("Print As Is") + 1)), "Return")

    opened = time.monotonic()
    full = app.window("Full screen", timeout=10)
    printers = full.find("Printer", "combo box", showing=True)
    accept = full.find("Print", "push button")
    check(not printers.enabled and not accept.enabled, "the panel does not show that it waits for the printers")
    check(time.monotonic() - opened < 4, "the window came only after the wait")

    r = printers.extents
    desktop.save_screenshot(args.artifacts / "printer-panel-waiting.png",
                            Rect(max(r.x - 40, 0), max(r.y - 50, 0), 300, 150))

    # Meanwhile the window answers: the accessibility bus is served by its thread.
    check(full.find("Return", "push button").enabled, "Return cannot be pressed while the panel waits")

    # The message box bears the program's title, as the main window does: found by its text.
    def message_box():
        return next((w for w in app.windows() if w.description == "Could not load printer"), None)

    message = wait_until(message_box, 15, "\"Could not load printer\"")
    waited = time.monotonic() - opened
    check(3 <= waited <= 14, f"the message came after {waited:.1f} s, not after the few seconds of the wait")
    desktop.click(message.find("OK", "push button"))
    app.wait_closed(message)

    check(not printers.enabled and not accept.enabled, "a panel without printers offers to print")
    desktop.save_screenshot(args.artifacts / "printer-panel-failed.png",
                            Rect(max(r.x - 40, 0), max(r.y - 50, 0), 300, 150))
    desktop.click(full.find("Return", "push button"))
    app.wait_closed(full)
    check(app.running(), "picsift ended")


if __name__ == "__main__":
    sys.exit(main(test, programs=["picsift"]))
