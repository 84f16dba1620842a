#!/usr/bin/env bash
# msgdemo end to end on a real X server: the three test dialogs come before the main window,
# "Do not ask me again" skips a message on the next run, "Set" skips every askable message.
#   tests/e2e/msgdemo.sh PATH_TO_MSGDEMO [ARTIFACT_DIR]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
BIN="$1"
export E2E_ARTIFACTS="${2:-$(mktemp -d)}"
mkdir -p "$E2E_ARTIFACTS"
unset QT_QPA_PLATFORM
e2e_start_display

"$BIN" >/dev/null 2>&1 &
PID=$!
E2E_PIDS+=($PID)

# Start: "Hello!", "Hello 2!", "Hello 3!", then "Form1", each only after the one before.
w=$(e2e_wait_window '^Hello!$') || fail "no 'Hello!' dialog at start"
xdotool search --onlyvisible --name '^Form1$' >/dev/null 2>&1 && fail "Form1 shown before the dialogs"
import -window root "$E2E_ARTIFACTS/msgdemo-hello.png"
e2e_focus "$w"; xdotool key Return
e2e_wait_gone "$w" || fail "'Hello!' did not close on Enter"
w=$(e2e_wait_window '^Hello 2!$') || fail "no 'Hello 2!' after 'Hello!'"
e2e_focus "$w"; xdotool key Return
w=$(e2e_wait_window '^Hello 3!$') || fail "no 'Hello 3!' after 'Hello 2!'"
import -window root "$E2E_ARTIFACTS/msgdemo-hello3.png"
# Tick "Do not ask me again" (the control before the first button) and press "&No".
e2e_focus "$w"
xdotool key shift+Tab space Tab Tab Return
e2e_wait_gone "$w" || fail "'Hello 3!' did not close on No"
form=$(e2e_wait_window '^Form1$') || fail "no Form1 after the three dialogs"
e2e_expect_no_window '^Hello' 0.5
import -window root "$E2E_ARTIFACTS/msgdemo-form.png"

# "Run test again": Hello! and Hello 2!, but not Hello 3! any more.
e2e_click "$form" 136 96
w=$(e2e_wait_window '^Hello!$') || fail "Run test again showed no 'Hello!'"
e2e_focus "$w"; xdotool key Return
w=$(e2e_wait_window '^Hello 2!$') || fail "Run test again showed no 'Hello 2!'"
e2e_focus "$w"; xdotool key Return
e2e_wait_gone "$w" || fail "'Hello 2!' did not close"
e2e_expect_no_window '^Hello 3!$' 1

# "Set": every askable message is skipped. The confirmation has an empty title (the X11
# platform then shows the program's name), so it is found as the program's other window.
e2e_click "$form" 136 52
confirm=""
for _ in $(seq 100); do
    for id in $(e2e_windows_of "$PID"); do
        [[ "$id" == "$form" ]] && continue
        confirm=$id
    done
    [[ -n "$confirm" ]] && break
    sleep 0.05
done
[[ -n "$confirm" ]] || fail "Set showed no confirmation"
e2e_focus "$confirm"; xdotool key Return
e2e_wait_gone "$confirm" || fail "confirmation did not close"
e2e_click "$form" 136 96
w=$(e2e_wait_window '^Hello!$') || fail "after Set, Run test again showed no 'Hello!'"
e2e_focus "$w"; xdotool key Return
e2e_wait_gone "$w" || fail "'Hello!' did not close"
e2e_expect_no_window '^Hello [23]!$' 1

kill -0 "$PID" 2>/dev/null || fail "msgdemo ended"
echo "msgdemo end to end: passed"
