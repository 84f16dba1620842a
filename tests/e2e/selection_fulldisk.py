#!/usr/bin/python3
"""TestVelCheckFolder saving a selection onto a full disk: the folder of the selection file is a
small tmpfs, filled up; saving over an existing selection file must leave it as it was and tell
the user why, and the program carries on.

    tests/e2e/selection_fulldisk.py --TestVelCheckFolder PATH [--artifacts DIR]

Mounting the tmpfs needs root (as CI runs); elsewhere the test says so and passes without running.
"""

import atexit
import os
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from a11y import check, main, wait_until  # noqa: E402
from testvelcheckfolder import TITLE, click_box, make_home, menu, open_documents, wait_status  # noqa: E402


def mount_full_tmpfs(folder):
    if subprocess.run(["mount", "-t", "tmpfs", "-o", "size=1M", "tmpfs", str(folder)],
                      capture_output=True).returncode != 0:
        return False
    atexit.register(subprocess.run, ["umount", "-l", str(folder)], capture_output=True)
    return True


def fill(folder):
    fd = os.open(folder / ".filler", os.O_WRONLY | os.O_CREAT, 0o600)
    try:
        for block in (4096, 1):
            try:
                while os.write(fd, b"x" * block) > 0:
                    pass
            except OSError:
                pass
    finally:
        os.close(fd)


def text_of(window):
    return " ".join(c.name + " " + (c.text or "") for c in window.descendants() if c.role == "label")


def test(desktop, args):
    root = Path(tempfile.mkdtemp(prefix="e2e-fulldisk-"))
    atexit.register(shutil.rmtree, root, True)
    home = make_home(root)
    work = root / "work"
    if os.geteuid() != 0 or not mount_full_tmpfs(work):
        print("selection_fulldisk: mounting a tmpfs needs root; not run here")
        return
    keep = work / "keep.vsl"
    keep.write_bytes(b"/the/old/selection/*.*\r\n")
    fill(work)
    desktop.env["HOME"] = str(home)
    desktop.env["XDG_CONFIG_HOME"] = str(home / ".config")
    app = desktop.launch([args.TestVelCheckFolder], cwd=work)

    form = app.window(TITLE)
    tree = form.find("Folders", "tree")
    wait_status(form, 0, " /")
    open_documents(desktop, form, tree, home)
    click_box(desktop, tree.find("Bills", timeout=10, showing=True))

    menu(desktop, form, "alt+m", 0)  # &SaveChecksToDisk
    file_dialog_window = app.window("Save As")
    desktop.focus(file_dialog_window)
    desktop.xdotool("type", "--delay", "30", "keep")
    desktop.key("Return")

    # The dialog asks before replacing keep.vsl: Yes.
    def question():
        for w in app.windows():
            if w.name != TITLE and w.find_all("Yes", "push button", showing=True):
                return w
        return None

    asked = wait_until(question, 10, "the question before replacing keep.vsl")
    desktop.click(asked.find("Yes", "push button"))

    def error_box():
        for w in app.windows():
            if "No space left on device" in text_of(w):
                return w
        return None

    box = wait_until(error_box, 10, "a message saying the disk is full")
    message = text_of(box)
    check("keep.vsl" in message, f"the message does not name the file: {message!r}")
    desktop.save_screenshot(args.artifacts / "selection_fulldisk.png")
    check(keep.read_bytes() == b"/the/old/selection/*.*\r\n", f"keep.vsl now holds {keep.read_bytes()!r}")
    check(sorted(p.name for p in work.iterdir()) == [".filler", "keep.vsl"],
          f"left in the folder: {sorted(p.name for p in work.iterdir())}")
    desktop.focus(box)
    desktop.key("Return")
    app.wait_closed(box)
    time.sleep(0.3)
    check(app.running(), "TestVelCheckFolder ended after the failed save")


if __name__ == "__main__":
    sys.exit(main(test, programs=["TestVelCheckFolder"]))
