#!/usr/bin/python3
"""msgdemo end to end: the three test dialogs come before the main window, one at a time;
"Do not ask me again" skips a message on the next run, "Set" skips every askable message and
"Reset" asks them all again.

    tests/e2e/msgdemo.py --msgdemo PATH [--artifacts DIR]
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from a11y import check, main, wait_until  # noqa: E402

AGAIN = "Do not ask me again"
CONFIRMATION = "Ok. Flag have been changed"


def message_text(dialog):
    labels = dialog.find_all(role="label")
    check(len(labels) == 1, f"{dialog} has {len(labels)} labels, expected the one message")
    return labels[0].text.replace("\r\n", "\n").replace("\r", "\n")


def only_window(app, name, besides=()):
    """The dialog with this title, checked to be the one dialog the program shows (besides the
    windows named in besides)."""
    w = app.window(name)
    others = [x.name for x in app.windows() if x.name != name and x.name not in besides]
    check(not others, f"{name!r} is shown together with {others}")
    return w


def run_test_again(desktop, app, form, expect_third):
    """Button1: "Hello!" and "Hello 2!" always; "Hello 3!" only when expect_third."""
    form.find("Run test again", "push button").press()
    for title in ("Hello!", "Hello 2!"):
        w = only_window(app, title, besides=["Form1"])
        desktop.click(w.find("OK", "push button"))
        app.wait_closed(w)
    if expect_third:
        w = only_window(app, "Hello 3!", besides=["Form1"])
        desktop.click(w.find("Yes", "push button"))
        app.wait_closed(w)
    else:
        app.expect_no_window("Hello 3!", 1)


def set_or_reset(desktop, app, form, caption):
    desktop.click(form.find(caption, "push button"))
    # The confirmation has an empty title: it is the program's other window.
    confirm = wait_until(lambda: next((w for w in app.windows() if w.name != "Form1"), None), 10,
                         f"the confirmation of {caption!r}")
    check(message_text(confirm) == CONFIRMATION, f"confirmation says {message_text(confirm)!r}")
    check(not confirm.find_all(AGAIN, showing=True), "the confirmation offers 'Do not ask me again'")
    confirm.find("OK", "push button").press()
    app.wait_closed(confirm)


def test(desktop, args):
    app = desktop.launch([args.msgdemo])

    # Start: "Hello!", "Hello 2!", "Hello 3!", each only after the one before, then Form1.
    w = only_window(app, "Hello!")
    desktop.save_screenshot(args.artifacts / "msgdemo-hello.png")
    check(message_text(w) == "Welcome!\nThis is test of multi strings message dialog.",
          f"'Hello!' says {message_text(w)!r}")
    check(not w.find(AGAIN).showing, "'Hello!' (flag D) offers 'Do not ask me again'")
    desktop.focus(w)
    desktop.key("Return")  # OK is the default button
    app.wait_closed(w)

    w = only_window(app, "Hello 2!")
    check(message_text(w) == "Ok. This message 2 nd dialog with check box.", f"'Hello 2!' says {message_text(w)!r}")
    check(w.find(AGAIN).showing, "'Hello 2!' does not offer 'Do not ask me again'")
    desktop.click(w.find("OK", "push button"))
    app.wait_closed(w)

    w = only_window(app, "Hello 3!")
    buttons = [b.name for b in sorted(w.find_all(role="push button", showing=True), key=lambda b: b.extents.x)]
    check(buttons == ["Yes", "No", "Help"], f"'Hello 3!' has the buttons {buttons}")
    desktop.click(w.find("Help", "push button"))  # no help handler: the dialog stays
    again = w.find(AGAIN, "check box")
    check(not again.checked, "'Do not ask me again' starts ticked")
    desktop.click(again)
    again.wait(lambda c: c.checked, "ticked")
    check(w.showing, "'Help' closed 'Hello 3!'")
    desktop.save_screenshot(args.artifacts / "msgdemo-hello3.png")
    w.find("No", "push button").press()
    app.wait_closed(w)

    form = app.window("Form1")
    app.expect_no_window("Hello 3!", 0.5)
    desktop.save_screenshot(args.artifacts / "msgdemo-form.png")

    # The ticked message is skipped from now on.
    run_test_again(desktop, app, form, expect_third=False)
    # "Set": every askable message is skipped; "Hello!" (flag D) is still shown.
    set_or_reset(desktop, app, form, "Set \"Don't ask again flag\"")
    form.find("Run test again", "push button").press()
    w = only_window(app, "Hello!", besides=["Form1"])
    desktop.click(w.find("OK", "push button"))
    app.wait_closed(w)
    app.expect_no_window(("Hello 2!", "Hello 3!"), 1)
    # "Reset": all three are asked again.
    set_or_reset(desktop, app, form, "Reset \"Don't ask again flag\"")
    run_test_again(desktop, app, form, expect_third=True)

    check(app.running(), "msgdemo ended")


if __name__ == "__main__":
    sys.exit(main(test, programs=["msgdemo"]))
