#!/usr/bin/python3
"""CheckFolderAndFiles end to end: the folder named on the command line is selected in the tree
and its files are listed beside it at once; the file list's check boxes reach the accessibility
bus (each name cell checkable and checked as its box shows); a click on a box and the cell's
toggle action check a file, and the folder in the tree becomes partly checked.

    tests/e2e/checkfolderandfiles.py --CheckFolderAndFiles PATH [--artifacts DIR]
"""

import atexit
import shutil
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from a11y import check, main, wait_until  # noqa: E402

TITLE = "CheckFolderAndFiles"


def test(desktop, args):
    root = Path(tempfile.mkdtemp(prefix="e2e-cfaf-"))
    atexit.register(shutil.rmtree, root, True)
    home = root / "home"
    (home / "Desktop").mkdir(parents=True)
    folder = root / "Pictures"
    folder.mkdir()
    for name in ("a.txt", "b.txt", "c.txt"):
        (folder / name).write_text(name)
    desktop.env["HOME"] = str(home)
    desktop.env["XDG_CONFIG_HOME"] = str(home / ".config")
    app = desktop.launch([args.CheckFolderAndFiles, str(folder)], cwd=root)

    form = app.window(TITLE)
    tree, files = form.find_each([("Folders", "tree"), ("Files", None)])
    # Listed without a click on the folder.
    cells = {}

    def listed():
        cells.clear()
        for c in files.children():
            if c.name in ("a.txt", "b.txt", "c.txt"):
                cells[c.name] = c
        return len(cells) == 3

    wait_until(listed, 10, "the folder's three files in the list")
    pictures = tree.find("Pictures", timeout=10, showing=True)
    for name, cell in cells.items():
        check("Toggle" in cell.actions() and not cell.checked,
              f"{name} is not an unchecked box: {cell.actions()} {cell.acc.get_state_set().get_states()}")
    size = next((c for c in files.children() if c.name == "1 KB"), None)
    check(size is not None and not size.actions(), "the size cell is no box")

    # A click on a.txt's box with the pointer: its cell reports it checked, the folder is partly
    # checked.
    r = cells["a.txt"].extents
    desktop.xdotool("mousemove", "--sync", r.x + 8, r.y + r.height // 2)
    desktop.xdotool("click", "1")
    cells["a.txt"].wait(lambda c: c.checked, "checked by a click on its box")
    pictures.wait(lambda c: c.indeterminate and not c.checked, "partly checked")

    # The toggle action on the others, as a screen reader gives it: the folder is checked.
    cells["b.txt"].press()
    cells["b.txt"].wait(lambda c: c.checked, "checked by its toggle action")
    cells["c.txt"].press()
    pictures.wait(lambda c: c.checked and not c.indeterminate, "checked with all its files")
    cells["a.txt"].press()
    cells["a.txt"].wait(lambda c: not c.checked, "unchecked by its toggle action")
    pictures.wait(lambda c: c.indeterminate, "partly checked again")
    check(app.running(), "CheckFolderAndFiles ended")


if __name__ == "__main__":
    sys.exit(main(test, programs=["CheckFolderAndFiles"]))
