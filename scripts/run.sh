#!/usr/bin/env bash
# Builds and starts one program of the suite, passing the rest of the command line on to it.
#   scripts/run.sh [PROGRAM [ARGS...]]
#   scripts/run.sh                              picsift in the current folder
#   scripts/run.sh picsift ~/Pictures           picsift on a folder (or at a picture)
#   scripts/run.sh TestVelCheckFolder /usr      the folder tree, opened at /usr
#   scripts/run.sh msgdemo --help
# PROGRAM is picsift, TestVelCheckFolder, CheckFolderAndFiles or msgdemo. Installs the Debian
# packages that building and running need (scripts/deps.txt), then builds only that program.
# Without a display (no DISPLAY, no WAYLAND_DISPLAY) it starts Xvfb, runs the program there,
# writes a screenshot of the screen to build/<program>.png a few seconds after the start,
# and keeps running until interrupted.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

PROGRAMS=(picsift TestVelCheckFolder CheckFolderAndFiles msgdemo)
PROGRAM="${1:-picsift}"
(($#)) && shift
if [[ ! " ${PROGRAMS[*]} " == *" $PROGRAM "* ]]; then
    echo "usage: scripts/run.sh [$(IFS='|'; echo "${PROGRAMS[*]}") [ARGS...]]" >&2
    exit 2
fi

ensure_deps "$ROOT/scripts/deps.txt"
configure "$ROOT/build" RelWithDebInfo
cmake --build "$ROOT/build" --parallel "$(nproc)" --target "$PROGRAM"
BIN="$(find "$ROOT/build" -type f -name "$PROGRAM" -perm -u+x | head -n1)"
if [[ -z "$BIN" ]]; then
    echo "run.sh: $PROGRAM was not built" >&2
    exit 1
fi

if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
    exec "$BIN" "$@"
fi

# No display: a virtual one (and a private runtime folder, which Qt wants).
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
    export XDG_RUNTIME_DIR="$(mktemp -d)"
    chmod 700 "$XDG_RUNTIME_DIR"
fi
XVFB_PID=""; APP_PID=""
cleanup() {
    [[ -n "$APP_PID" ]] && kill "$APP_PID" 2>/dev/null || true
    [[ -n "$XVFB_PID" ]] && kill "$XVFB_PID" 2>/dev/null || true
}
trap cleanup EXIT INT TERM
for n in $(seq 99 140); do
    if [[ ! -e /tmp/.X11-unix/X$n && ! -e /tmp/.X$n-lock ]]; then DISPLAY_NUM=$n; break; fi
done
Xvfb ":$DISPLAY_NUM" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
XVFB_PID=$!
export DISPLAY=":$DISPLAY_NUM"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
echo "Started Xvfb on $DISPLAY"
(cd "${RUN_DIR:-$PWD}" && exec "$BIN" "$@") &
APP_PID=$!
sleep "${SCREENSHOT_DELAY:-4}"
SHOT="$ROOT/build/$PROGRAM.png"
if import -window root "$SHOT" 2>/dev/null; then
    echo "Screenshot of the screen written to $SHOT"
else
    echo "run.sh: could not take a screenshot" >&2
fi
echo "$PROGRAM runs on $DISPLAY; press Ctrl+C to stop."
wait "$APP_PID" || true
