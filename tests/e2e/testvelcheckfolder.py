#!/usr/bin/python3
"""TestVelCheckFolder end to end: the window opens with its caption, the tree on the left with the
system drive selected; folders checked with the pointer are saved to a selection file, reset, and
loaded again; "&CreateFolderList" lists them with their sub-folders and the status bar counts
them, also a list of thousands of lines, whose rows a screen reader reads where it asks.

    tests/e2e/testvelcheckfolder.py --TestVelCheckFolder PATH [--artifacts DIR] [--window-shot PNG]

The program runs with a home folder of its own, whose Documents holds the folders to check.
--window-shot also saves the window's picture there (the README's screenshot).
"""

import atexit
import shutil
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from a11y import Control, check, main, wait_until  # noqa: E402

TITLE = " TestVelCheckFolder 2.0"
MANY = 3000


def make_home(root):
    home = root / "home"
    for folder in ("Desktop", "Documents/Bills/2025", "Documents/Letters", "Documents/Notes"):
        (home / folder).mkdir(parents=True)
    (root / "work").mkdir()
    return home


def status(form, panel):
    return form.find(f"Status {panel}", "label").description


def wait_status(form, panel, text):
    wait_until(lambda: status(form, panel) == text, 10, f"status panel {panel} to read {text!r}")


def menu(desktop, form, key, downs):
    """Opens a menu by its mnemonic and chooses the item that many places below the first."""
    desktop.focus(form)
    desktop.key(key)
    time.sleep(0.3)
    desktop.key(*(["Down"] * downs), "Return")


def click_box(desktop, item):
    """A click on the check box at the left of a tree item's cell."""
    r = item.extents
    desktop.xdotool("mousemove", "--sync", r.x + 8, r.y + r.height // 2)
    desktop.xdotool("click", "1")


def open_documents(desktop, form, tree, home):
    """A click on Documents' caption loads it; its expand button, one indentation step left of
    the cell, shows the loaded children."""
    d = tree.find("Documents", timeout=10).extents
    desktop.xdotool("mousemove", "--sync", d.x + 44, d.y + d.height // 2)
    desktop.xdotool("click", "1")
    wait_status(form, 0, f" {home}/Documents")
    desktop.xdotool("mousemove", "--sync", d.x - 9, d.y + d.height // 2)
    desktop.xdotool("click", "1")


def file_dialog(desktop, app, title, name):
    """Types a file name into the file dialog of that title and confirms it."""
    dialog = app.window(title)
    desktop.focus(dialog)
    desktop.xdotool("type", "--delay", "30", name)
    desktop.key("Return")
    app.wait_closed(dialog)


def test(desktop, args):
    root = Path(tempfile.mkdtemp(prefix="e2e-tvcf-"))
    atexit.register(shutil.rmtree, root, True)
    home = make_home(root)
    work = root / "work"
    desktop.env["HOME"] = str(home)
    desktop.env["XDG_CONFIG_HOME"] = str(home / ".config")
    app = desktop.launch([args.TestVelCheckFolder], cwd=work)

    form = app.window(TITLE)
    tree, listbox = form.find_each([("Folders", "tree"), ("Checked folders", "list")])
    check(tree.extents.x < listbox.extents.x, "the tree is not on the left of the list box")
    wait_status(form, 0, " /")

    # Open Documents, then check Bills and Notes.
    open_documents(desktop, form, tree, home)
    bills = tree.find("Bills", timeout=10, showing=True)
    click_box(desktop, bills)
    click_box(desktop, tree.find("Notes", showing=True))
    menu(desktop, form, "alt+t", 0)  # &CountFolderChecked
    wait_status(form, 1, " Folder checked: 2")

    # Save, reset, load: the same two folders come back checked.
    menu(desktop, form, "alt+m", 0)  # &SaveChecksToDisk
    file_dialog(desktop, app, "Save As", "e2e")
    saved = work / "e2e.vsl"
    wait_until(saved.exists, 10, f"{saved} to be written")
    lines = saved.read_bytes()
    check(lines == f"{home}/Documents/Bills/*.*\r\n{home}/Documents/Notes/*.*\r\n".encode(),
          f"the selection file holds {lines!r}")

    menu(desktop, form, "alt+t", 3)  # Reset
    wait_status(form, 1, " ")
    menu(desktop, form, "alt+t", 0)
    wait_status(form, 1, " Folder checked: 0")

    menu(desktop, form, "alt+m", 1)  # &LoadChecksFromDisk
    file_dialog(desktop, app, "Open", "e2e.vsl")
    # Bills' own sub-folder 2025 is loaded on the way and follows it.
    wait_status(form, 1, " Checked Folder(recursiv) = 3")

    menu(desktop, form, "alt+t", 2)  # &CreateFolderList
    wait_status(form, 1, " SUM = 3")
    items = [c.name for c in listbox.children()]
    expected = [f"{home}/Documents/Bills/*.*", f"{home}/Documents/Bills/2025/*.*", f"{home}/Documents/Notes/*.*"]
    check(items == expected, f"the list box shows {items}")

    desktop.save_screenshot(args.artifacts / "TestVelCheckFolder.png")
    if args.window_shot:
        desktop.save_screenshot(args.window_shot, form.extents)

    # A long list: Letters' 3,000 folders (Documents, all of whose folders are now checked, is
    # checked too). A screen reader hears the count, the rows it asks the list for, and the status
    # bar; finding the status bar beside the list reads none of its rows.
    letters = home / "Documents" / "Letters"
    for i in range(MANY):
        (letters / f"L{i:04d}").mkdir()
    click_box(desktop, tree.find("Letters", showing=True))
    menu(desktop, form, "alt+t", 2)  # &CreateFolderList
    wait_status(form, 1, f" SUM = {MANY + 5}")
    rows = listbox.acc.get_child_count()
    check(rows == MANY + 5, f"the list box has {rows} rows")
    said = [listbox.acc.get_child_at_index(i).get_name() for i in (0, 3, 4, rows - 2, rows - 1)]
    check(said == [f"{home}/Documents/*.*", f"{home}/Documents/Letters/*.*",
                   f"{home}/Documents/Letters/L0000/*.*", f"{home}/Documents/Letters/L{MANY - 1:04d}/*.*",
                   f"{home}/Documents/Notes/*.*"], f"the list box's rows read {said}")
    before = Control.children_read
    form.find("Status 1", "label")
    read = Control.children_read - before
    check(read < 200, f"finding the status bar read {read} objects")
    check(app.running(), "TestVelCheckFolder ended")


if __name__ == "__main__":
    sys.exit(main(test, programs=["TestVelCheckFolder"], options=["window-shot"]))
