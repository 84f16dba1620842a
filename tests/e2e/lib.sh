# End-to-end helpers: a private Xvfb display, waiting for windows by title, screenshots.
# Source it; call e2e_start_display first. Every wait is bounded; failures exit non-zero.

E2E_PIDS=()
e2e_cleanup() {
    local p
    for p in "${E2E_PIDS[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
}
trap e2e_cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [[ -n "${DISPLAY:-}" && -n "${E2E_ARTIFACTS:-}" ]]; then
        import -window root "$E2E_ARTIFACTS/failure.png" 2>/dev/null && echo "screen at failure: $E2E_ARTIFACTS/failure.png" >&2
    fi
    exit 1
}

e2e_start_display() {
    local n
    for n in $(seq 150 250); do
        if [[ ! -e /tmp/.X11-unix/X$n && ! -e /tmp/.X$n-lock ]]; then
            Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
            E2E_PIDS+=($!)
            export DISPLAY=":$n"
            local i
            for i in $(seq 100); do
                xdpyinfo >/dev/null 2>&1 && return 0
                sleep 0.05
            done
        fi
    done
    fail "could not start Xvfb"
}

# e2e_wait_window TITLE_REGEX [SECONDS] -> prints the window id
e2e_wait_window() {
    local re="$1" secs="${2:-10}" i id
    for i in $(seq $((secs * 20))); do
        id=$(xdotool search --onlyvisible --name "$re" 2>/dev/null | head -n1)
        if [[ -n "$id" ]]; then echo "$id"; return 0; fi
        sleep 0.05
    done
    return 1
}

# e2e_expect_no_window TITLE_REGEX SECONDS: fails if such a window shows up in that time
e2e_expect_no_window() {
    local re="$1" secs="$2"
    if e2e_wait_window "$re" "$secs" >/dev/null; then fail "unexpected window matching '$re'"; fi
}

# e2e_wait_gone WINDOW_ID [SECONDS]
e2e_wait_gone() {
    local id="$1" secs="${2:-10}" i
    for i in $(seq $((secs * 20))); do
        xdotool getwindowname "$id" >/dev/null 2>&1 || return 0
        xwininfo -id "$id" 2>/dev/null | grep -q "IsViewable" || return 0
        sleep 0.05
    done
    return 1
}

# e2e_focus WINDOW_ID: gives the window the keyboard (there is no window manager)
e2e_focus() {
    xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus --sync "$1" >/dev/null 2>&1 || true
    sleep 0.1
}

# e2e_click WINDOW_ID X Y: a left click at client coordinates
e2e_click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# The visible windows of a process, one id per line.
e2e_windows_of() {
    xdotool search --onlyvisible --pid "$1" 2>/dev/null
}
