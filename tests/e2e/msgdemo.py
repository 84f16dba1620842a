#!/usr/bin/python3
"""msgdemo end to end: the three test dialogs come before the main window, one at a time;
"Do not ask me again" skips a message on the next run, "Set" skips every askable message and
"Reset" asks them all again. Then the same program with message tables of our own
(msgdemo_storedform): dialogs that fit their text and check box on the screen, and failures at
start that are reported while the program carries on.

    tests/e2e/msgdemo.py --msgdemo PATH --msgdemo_storedform PATH [--artifacts DIR]
"""

import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from a11y import E2EError, Rect, check, main, wait_until  # noqa: E402

AGAIN = "Do not ask me again"
CONFIRMATION = "Ok. Flag have been changed"
STORED_FORM = Path(__file__).resolve().parents[2] / "msgtable" / "MsgDemo.dfm"
TEST2_TEXT = "Ok. This message %d nd dialog with check box."
LONG_TEXT = ("The quick brown fox jumps over the lazy dog. " * 6)[:240].strip()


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


def close_box(desktop, app, w):
    """The close box of a dialog. On a loaded machine a close request has been seen to go
    unanswered (it reached the window as it was being repainted): it is asked again, as a
    user clicks the box again."""
    for _ in range(5):
        try:
            desktop.close(w)
        except E2EError:
            pass  # the window went meanwhile
        try:
            app.wait_closed(w, timeout=3)
            return
        except E2EError:
            continue
    app.wait_closed(w)


def run_test_again(desktop, app, form, expect_third, answer_third=None):
    """Button1: "Hello!" and "Hello 2!" always; "Hello 3!" only when expect_third, answered by
    answer_third(window) or else by "Yes"."""
    form.find("Run test again", "push button").press()
    for title in ("Hello!", "Hello 2!"):
        w = only_window(app, title, besides=["Form1"])
        desktop.click(w.find("OK", "push button"))
        app.wait_closed(w)
    if expect_third:
        w = only_window(app, "Hello 3!", besides=["Form1"])
        if answer_third:
            answer_third(w)
        else:
            desktop.click(w.find("Yes", "push button"))
        app.wait_closed(w)
    else:
        app.expect_no_window("Hello 3!", 1)


def tick_again(desktop, window):
    again = window.find(AGAIN, "check box")
    check(not again.checked, "'Do not ask me again' starts ticked")
    desktop.click(again)
    again.wait(lambda c: c.checked, "ticked")


def set_or_reset(desktop, app, form, caption):
    desktop.click(form.find(caption, "push button"))
    # The confirmation has an empty title: it is the program's other window.
    confirm = wait_until(lambda: next((w for w in app.windows() if w.name != "Form1"), None), 10,
                         f"the confirmation of {caption!r}")
    check(message_text(confirm) == CONFIRMATION, f"confirmation says {message_text(confirm)!r}")
    check(not confirm.find_all(AGAIN, showing=True), "the confirmation offers 'Do not ask me again'")
    confirm.find("OK", "push button").press()
    app.wait_closed(confirm)


def start_with_form(desktop, args, name, replacements):
    """msgdemo with the built-in design changed by (old, new) text replacements."""
    text = STORED_FORM.read_text()
    for old, new in replacements:
        check(old in text, f"{old!r} is not in {STORED_FORM}")
        text = text.replace(old, new)
    path = args.artifacts / f"{name}.dfm"
    path.write_text(text)
    return desktop.launch([args.msgdemo_storedform, path], name=name)


def close_program(desktop, app, form):
    """Closes the main window; the program ends normally. Programs are closed one before the
    next starts: their windows lie at the same place, where the close is aimed."""

    def ended():
        # A close that reaches a window only just mapped can be lost: ask again until it ends.
        if app.process.poll() is None:
            try:
                desktop.close(form)
            except E2EError:
                pass  # the window went meanwhile
            try:
                app.process.wait(timeout=1)
            except subprocess.TimeoutExpired:
                return False
        return True

    wait_until(ended, 10, f"{app.name} to end when its window is closed")
    code = app.process.returncode
    check(code == 0, f"{app.name} ended with code {code}")


def inside(outer, inner):
    return (outer.x <= inner.x and outer.y <= inner.y and inner.x + inner.width <= outer.x + outer.width
            and inner.y + inner.height <= outer.y + outer.height)


def expect_error_report(app, text):
    """The default error report: a box titled with the program's title that says text."""
    box = only_window(app, "msgdemo", besides=["Form1"])
    said = [c.text for c in box.find_all(role="label") if c.text]
    check(text in said, f"the error report says {said}, expected {text!r}")
    box.find("OK", "push button").press()
    app.wait_closed(box)


def test_layout(desktop, args):
    """A long text wraps at two thirds of the screen; a short one leaves room for the check box;
    a dialog with no known button closes with Escape."""
    app = start_with_form(desktop, args, "msgdemo-layout", [
        ("Welcome!%0DThis is test of multi strings message dialog.", LONG_TEXT),
        (TEST2_TEXT, "Sure?"),
        ("||YES+NO+HELP||", "||MAYBE||"),
    ])
    screen = Rect(0, 0, *desktop.size)

    w = only_window(app, "Hello!")
    r = w.extents
    check(r.width <= desktop.size[0] * 2 // 3, f"'Hello!' is {r.width} pixels wide on a {desktop.size[0]} screen")
    check(inside(screen, r), f"'Hello!' at {r} is not on the {desktop.size} screen")
    text = w.find_all(role="label")[0]
    check(text.name == LONG_TEXT, f"the long text reads {text.name!r}")
    check(inside(r, text.extents), f"the text at {text.extents} runs out of 'Hello!' at {r}")
    desktop.save_screenshot(args.artifacts / "msgdemo-long-text.png", r)
    desktop.click(w.find("OK", "push button"))
    app.wait_closed(w)

    w = only_window(app, "Hello 2!")
    again = w.find(AGAIN, "check box")
    check(inside(w.extents, again.extents), f"'{AGAIN}' at {again.extents} is cut by 'Hello 2!' at {w.extents}")
    desktop.save_screenshot(args.artifacts / "msgdemo-short-text.png", w.extents)
    desktop.click(w.find("OK", "push button"))
    app.wait_closed(w)

    w = only_window(app, "Hello 3!")
    check(not w.find_all(role="push button"), "'Hello 3!' (no known button name) has buttons")
    desktop.focus(w)
    desktop.key("Escape")
    app.wait_closed(w)
    close_program(desktop, app, app.window("Form1"))


def test_start_failures(desktop, args):
    """A failure while the window is made is reported with its own text; the window comes all
    the same, and the program runs until it is closed."""
    bad_format = "Ok. %d is 100% done."
    cases = [
        # name, replacements, the dialogs before the failure, the failure's text, whether Form1 runs FormCreate
        ("msgdemo-bad-format", [(TEST2_TEXT, bad_format)], ["Hello!"],
         f"Format '{bad_format}' invalid or incompatible with argument", True),
        ("msgdemo-bad-kind", [("||INFORMATION||", "||99999999999||")], [],
         "'99999999999' is not a valid integer value", True),
        ("msgdemo-bad-form", [("    TabOrder = 1\n", "    Foo = 1\n")], [],
         "Property Button2.Foo does not exist", False),
    ]
    for name, replacements, before, failure, runs in cases:
        app = start_with_form(desktop, args, name, replacements)
        for title in before:
            w = only_window(app, title)
            w.find("OK", "push button").press()
            app.wait_closed(w)
        expect_error_report(app, failure)
        form = app.window("Form1")
        if runs:
            # The same failure later, from a button, reaches the same report.
            form.find("Run test again", "push button").press()
            for title in before:
                w = only_window(app, title, besides=["Form1"])
                w.find("OK", "push button").press()
                app.wait_closed(w)
            expect_error_report(app, failure)
        close_program(desktop, app, form)


def test(desktop, args):
    test_demo(desktop, args)
    test_layout(desktop, args)
    test_start_failures(desktop, args)


def test_demo(desktop, args):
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
    tick_again(desktop, w)
    check(w.showing, "'Help' closed 'Hello 3!'")
    desktop.save_screenshot(args.artifacts / "msgdemo-hello3.png")
    # The close box answers nothing: the ticked box is not kept.
    close_box(desktop, app, w)

    form = app.window("Form1")
    app.expect_no_window("Hello 3!", 0.5)
    desktop.save_screenshot(args.artifacts / "msgdemo-form.png")

    # Asked again; now ticked and answered "No": skipped from now on.
    def tick_and_no(w):
        tick_again(desktop, w)
        w.find("No", "push button").press()

    run_test_again(desktop, app, form, expect_third=True, answer_third=tick_and_no)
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
    close_program(desktop, app, form)


if __name__ == "__main__":
    sys.exit(main(test, programs=["msgdemo", "msgdemo_storedform"]))
