#!/usr/bin/python3
"""A folder on a share that no longer answers, given on the command line: each program's window
still comes up, says the folder did not answer, and goes on in its start folder. The share is a
FUSE mount whose server never replies (made here; needs root, skipped without).

    tests/e2e/hung_arguments.py --picsift PATH --TestVelCheckFolder PATH --CheckFolderAndFiles PATH
        [--artifacts DIR]
"""

import ctypes
import os
import shutil
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from a11y import check, main, wait_until  # noqa: E402

WINDOW_BOUND = 15  # the programs wait 3 s for the file system


class DeadShare:
    """A FUSE mount nobody serves: every look at it waits until the mount goes."""

    def __init__(self, folder):
        self.folder = folder
        self.fd = None
        self.libc = ctypes.CDLL(None, use_errno=True)

    def __enter__(self):
        if os.geteuid() != 0 or not os.path.exists("/dev/fuse"):
            return None
        self.fd = os.open("/dev/fuse", os.O_RDWR)
        options = f"fd={self.fd},rootmode=40000,user_id=0,group_id=0".encode()
        if self.libc.mount(b"deadshare", bytes(self.folder), b"fuse.deadshare", 0, options) != 0:
            os.close(self.fd)
            self.fd = None
            return None
        return self

    def __exit__(self, *exc):
        if self.fd is not None:
            os.close(self.fd)  # waiting callers now fail: the share is gone
            MNT_DETACH = 2
            self.libc.umount2(bytes(self.folder), MNT_DETACH)


def test(desktop, args):
    root = Path(tempfile.mkdtemp(prefix="hung-args-"))
    start = root / "start"
    start.mkdir()
    dead = root / "share"
    dead.mkdir()
    try:
        with DeadShare(dead) as share:
            if share is None:
                print("hung_arguments: mounting a FUSE share needs root and /dev/fuse; skipped")
                return
            for program in ("picsift", "TestVelCheckFolder", "CheckFolderAndFiles"):
                app = desktop.launch([getattr(args, program), dead / "pictures"], cwd=start, name=program)
                box = app.window("Error", timeout=WINDOW_BOUND)
                said = " ".join([c.text for c in box.find_all(role="label") if c.text] + [box.description or ""])
                check("did not answer" in said, f"{program}'s box says {said!r}, not that the share did not answer")
                desktop.click(box.find("OK", "push button"))
                app.wait_closed(box)
                wait_until(lambda: [w for w in app.windows() if w.name != "Error"], WINDOW_BOUND,
                           f"{program}'s main window")
                check(app.running(), f"{program} ended after the box")
                app.process.terminate()
                app.process.wait(timeout=10)
    finally:
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main(test, programs=["picsift", "TestVelCheckFolder", "CheckFolderAndFiles"]))
