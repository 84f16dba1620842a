#!/bin/bash
# Memory and step time of picsift's full-screen window, stepping through photos fitted to a
# 1920 x 1080 screen with a pause before each Page Down (fullscreen_step_bench), over two
# folders:
#   photos    the corpus's 25 photos (6-24 MP, 16 of them progressive)
#   prog24    12 progressive 24 MP photos (6000 x 4000, 4:2:0, q90), made here from the first 12
#             corpus photos with ImageMagick into a temporary folder
# and, in the same turns, the references:
#   djpeg     libjpeg's own tool decoding the largest picture of the folder at the scale the
#             window uses (3/8 for 6000 x 4000): the memory one decode of it takes by itself
#   before    the same benchmark from another build (REF_BUILD), when given: the figures before
#             a change, measured in the same minutes
#
#   bench/fullscreen_memory.sh CORPUS [ROUNDS] [PAUSE_MS]
#
# CORPUS    the folder ../shared/bench/make_corpus.sh made (its photos/ is used)
# ROUNDS    turns of each (default 3)
# PAUSE_MS  the look at each picture before the next step (default 1000)
# BUILD     environment: the build folder holding bench/fullscreen_step_bench (default ./build)
# REF_BUILD environment: another build folder to compare with (optional)
# PROG24    environment: a folder already holding the 12 progressive photos (kept between runs)
#
# Reported per folder: the median over the turns of the median step, the slowest step, the peak
# resident memory while the window is open, and resident memory after Escape minus before the
# window opened. Targets: peak under 200 MB, after Escape within 50 MB of before, median step at
# most 20 ms.
set -euo pipefail

HERE=$(cd "$(dirname "$0")" && pwd)
CORPUS=${1:?usage: fullscreen_memory.sh CORPUS [ROUNDS] [PAUSE_MS]}
ROUNDS=${2:-3}
PAUSE=${3:-1000}
BUILD=${BUILD:-$HERE/../build}
BENCH=$BUILD/bench/fullscreen_step_bench
REF_BENCH=${REF_BUILD:+$REF_BUILD/bench/fullscreen_step_bench}
IM=/usr/bin/convert # the real ImageMagick, whatever else is earlier on PATH
IDENTIFY=/usr/bin/identify

[ -x "$BENCH" ] || { echo "no $BENCH: build first (cmake --build build --target fullscreen_step_bench)" >&2; exit 1; }
[ -z "$REF_BENCH" ] || [ -x "$REF_BENCH" ] || { echo "no $REF_BENCH" >&2; exit 1; }
[ -x "$IM" ] && [ -x "$IDENTIFY" ] || { echo "ImageMagick missing: apt-get install imagemagick" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "/usr/bin/time missing: apt-get install time" >&2; exit 1; }
command -v djpeg >/dev/null || { echo "djpeg missing: apt-get install libjpeg-turbo-progs" >&2; exit 1; }
PHOTOS=$(cd "$CORPUS/photos" && pwd)

TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
PROG24=${PROG24:-$TMP/prog24}
mkdir -p "$PROG24"
if [ "$(find "$PROG24" -maxdepth 1 -name 'q*.jpg' | wc -l)" -ne 12 ]; then
    echo "making 12 progressive 24 MP photos in $PROG24..."
    mapfile -t SOURCES < <(find "$PHOTOS" -maxdepth 1 -type f -iname '*.jpg' | LC_ALL=C sort | head -n 12)
    for i in "${!SOURCES[@]}"; do
        "$IM" "${SOURCES[$i]}" -filter Lanczos -resize '6000x4000^' -gravity center -extent 6000x4000 \
            -sampling-factor 2x2,1x1,1x1 -quality 90 -interlace JPEG "$PROG24/$(printf 'q%02d' "$i").jpg"
    done
fi

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
field() { sed -n "s/^fullscreen_step_bench: .*$1: \\([-+0-9.]*\\).*/\\1/p" "$2"; }

# One turn of the step benchmark: appends median step, slowest, peak and after-minus-before.
step_turn() { # bench folder tag
    "$1" "$2" "$PAUSE" > "$TMP/out" 2> "$TMP/err" || { cat "$TMP/err" "$TMP/out" >&2; exit 1; }
    field "median step" "$TMP/out" >> "$TMP/$3.step"
    field "slowest" "$TMP/out" >> "$TMP/$3.slow"
    field "peak while open" "$TMP/out" >> "$TMP/$3.peak"
    sed -n 's/^fullscreen_step_bench: .*(\([-+0-9.]*\) MB)$/\1/p' "$TMP/out" >> "$TMP/$3.after"
}

# One turn of djpeg over the folder's largest file at the scale the window uses for it.
djpeg_turn() { # folder tag
    local largest size w h n
    largest=$(find "$1" -maxdepth 1 -type f -iname '*.jpg' -printf '%s %p\n' | sort -n | tail -1 | cut -d' ' -f2-)
    size=$("$IDENTIFY" -format '%w %h' "$largest")
    w=${size% *}; h=${size#* }
    for n in 1 2 3 4 5 6 7 8; do # the smallest n/8 that covers 1920 x 1080
        [ $(( (w * n + 7) / 8 )) -ge 1920 ] && [ $(( (h * n + 7) / 8 )) -ge 1080 ] && break
    done
    local t0 t1
    t0=$(date +%s%N)
    /usr/bin/time -v -o "$TMP/time" djpeg -scale "$n/8" -bmp -outfile /dev/null "$largest"
    t1=$(date +%s%N)
    awk -F: '/Maximum resident set size/ { printf "%.1f\n", $2 / 1024 }' "$TMP/time" >> "$TMP/$2.peak"
    awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.1f\n", (b - a) / 1e6 }' >> "$TMP/$2.step"
    echo "$(basename "$largest") at $n/8" > "$TMP/$2.what"
}

echo "corpus: $PHOTOS, $ROUNDS rounds, pause $PAUSE ms, nproc $(nproc), load $(cut -d' ' -f1-3 /proc/loadavg)"
for round in $(seq 1 "$ROUNDS"); do
    for set in photos prog24; do
        folder=$PHOTOS
        [ "$set" = prog24 ] && folder=$PROG24
        export QT_QPA_PLATFORM=offscreen
        step_turn "$BENCH" "$folder" "ours.$set"
        [ -z "$REF_BENCH" ] || step_turn "$REF_BENCH" "$folder" "before.$set"
        djpeg_turn "$folder" "djpeg.$set"
    done
    echo "round $round done, load $(cut -d' ' -f1-3 /proc/loadavg)"
done

echo
printf '%-8s %-8s %12s %12s %12s %16s\n' folder who "median step" slowest "peak MB" "after Esc MB"
for set in photos prog24; do
    for who in ours before; do
        [ -f "$TMP/$who.$set.step" ] || continue
        printf '%-8s %-8s %12s %12s %12s %16s\n' "$set" "$who" "$(median < "$TMP/$who.$set.step") ms" \
            "$(median < "$TMP/$who.$set.slow") ms" "$(median < "$TMP/$who.$set.peak")" "$(median < "$TMP/$who.$set.after")"
    done
    printf '%-8s %-8s %12s %12s %12s %16s   (%s)\n' "$set" djpeg "$(median < "$TMP/djpeg.$set.step") ms" - \
        "$(median < "$TMP/djpeg.$set.peak")" - "one decode of $(cat "$TMP/djpeg.$set.what")"
done
echo "load at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
