#!/usr/bin/python3
"""TestVelCheckFolder's tree by keyboard and screen reader on a real display: the folders are
checkable tree items on the accessibility bus, an excluded one says so, the toggle action checks
a folder as a click on its box does (its parent becomes partly checked), and Space toggles the
selected folder. A link to a folder is an excluded link.

    tests/e2e/testvelcheckfolder_keyboard.py --TestVelCheckFolder PATH [--artifacts DIR]
"""

import atexit
import shutil
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from a11y import check, main, wait_until  # noqa: E402
from testvelcheckfolder import TITLE, open_documents, wait_status  # noqa: E402


def test(desktop, args):
    root = Path(tempfile.mkdtemp(prefix="e2e-tvcf-keys-"))
    atexit.register(shutil.rmtree, root, True)
    home = root / "home"
    for folder in ("Desktop", "Documents/Bills/2025", "Documents/Letters", "Documents/Temp"):
        (home / folder).mkdir(parents=True)
    (root / "work").mkdir()
    (home / "Documents" / "Everything").symlink_to("/")
    desktop.env["HOME"] = str(home)
    desktop.env["XDG_CONFIG_HOME"] = str(home / ".config")
    app = desktop.launch([args.TestVelCheckFolder], cwd=root / "work")
    form = app.window(TITLE)
    tree = form.find("Folders", "tree")
    wait_status(form, 0, " /")
    open_documents(desktop, form, tree, home)

    documents = tree.find("Documents", timeout=10)
    bills, letters, temp = (tree.find(n, timeout=10, showing=True) for n in ("Bills", "Letters", "Temp"))
    check(bills.role == "table cell", f"Bills is a {bills.role}")  # how AT-SPI names a tree's row
    # A box shows as the toggle action (Qt 6.4's bridge does not pass the checkable state on)
    # and the checked or mixed (indeterminate) state.
    for item in (documents, bills, letters):
        check("Toggle" in item.actions() and not item.checked and not item.indeterminate,
              f"{item} is not an unchecked box: {item.actions()} {item.acc.get_state_set().get_states()}")
    check(temp.description == "excluded", f"Temp is described {temp.description!r}")
    check(not temp.actions() and not temp.checked, f"the excluded Temp offers {temp.actions()}")
    # A link to a folder is shown, and never checked: it would bring in all it leads to.
    link = tree.find("Everything", timeout=10, showing=True)
    check(link.description == "excluded link" and not link.actions(),
          f"the link is described {link.description!r} and offers {link.actions()}")

    # The toggle action: Bills checked, Documents partly.
    bills.press()
    bills.wait(lambda c: c.checked, "checked by its toggle action")
    documents.wait(lambda c: c.indeterminate and not c.checked, "partly checked")

    # Space on the selected Letters (selected by a click on its caption): Documents now has every
    # folder that can be checked checked, and is checked itself.
    r = letters.extents
    desktop.xdotool("mousemove", "--sync", r.x + 44, r.y + r.height // 2)
    desktop.xdotool("click", "1")
    wait_status(form, 0, f" {home}/Documents/Letters")
    desktop.focus(form)
    desktop.key("space")
    letters.wait(lambda c: c.checked, "checked by Space")
    documents.wait(lambda c: c.checked and not c.indeterminate, "checked")
    check(not temp.checked, "the excluded Temp was checked")
    check(app.running(), "TestVelCheckFolder ended")


if __name__ == "__main__":
    sys.exit(main(test, programs=["TestVelCheckFolder"]))
