#!/usr/bin/env bash
# Makes sure a CUPS scheduler runs with a cups-pdf queue named PDF, so the printing tests have a
# real printer whose output they can read back.
#   scripts/cups.sh          start cupsd if it is not running, create the queue if it is missing
# Without systemd (CI containers) cupsd is started directly. Exits non-zero when no queue could
# be made ready; the printing tests then skip outside CI and fail in CI.
set -euo pipefail

QUEUE=PDF
PPD_FILE=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

as_root() {
    if [[ $(id -u) -eq 0 ]]; then
        "$@"
    elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
        sudo -n "$@"
    else
        echo "cups.sh: '$*' needs root" >&2
        return 1
    fi
}

scheduler_running() {
    lpstat -r 2>/dev/null | grep -q "scheduler is running"
}

if ! command -v cupsd >/dev/null || ! command -v lpadmin >/dev/null; then
    echo "cups.sh: cups / cups-client are not installed" >&2
    exit 1
fi

if ! scheduler_running; then
    echo "cups.sh: starting cupsd"
    as_root mkdir -p /run/cups
    # Without -f cupsd detaches on its own and keeps running after this script.
    as_root cupsd
    for _ in $(seq 100); do
        scheduler_running && break
        sleep 0.1
    done
    if ! scheduler_running; then
        echo "cups.sh: cupsd did not come up (see /var/log/cups/error_log)" >&2
        exit 1
    fi
fi

if ! lpstat -p "$QUEUE" >/dev/null 2>&1; then
    if [[ ! -x /usr/lib/cups/backend/cups-pdf && ! -e /usr/lib/cups/backend/cups-pdf ]]; then
        echo "cups.sh: the cups-pdf backend is missing (printer-driver-cups-pdf)" >&2
        exit 1
    fi
    echo "cups.sh: creating the queue $QUEUE (cups-pdf)"
    # The driver by its model name where the scheduler lists it, else by its PPD file.
    model="$(lpinfo -m 2>/dev/null | awk '/CUPS-PDF_opt\.ppd/ {print $1; exit}')" || true
    if [[ -n "$model" ]]; then
        as_root lpadmin -p "$QUEUE" -E -v cups-pdf:/ -m "$model"
    else
        as_root lpadmin -p "$QUEUE" -E -v cups-pdf:/ -P "$PPD_FILE"
    fi
fi
# A queue left stopped or rejecting jobs by an earlier failure takes jobs again.
as_root cupsenable "$QUEUE" 2>/dev/null || true
as_root cupsaccept "$QUEUE" 2>/dev/null || true

if ! lpstat -p "$QUEUE" 2>/dev/null | grep -q "enabled"; then
    echo "cups.sh: the queue $QUEUE is not ready:" >&2
    lpstat -p "$QUEUE" >&2 || true
    exit 1
fi
echo "cups.sh: queue $QUEUE ready"
