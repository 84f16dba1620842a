#!/bin/bash
# Every figure of bench/README.md in one run: each of our works beside its reference, the two
# run in turns (ours, reference, ours, ...) so both see the same load and file cache, and one
# table at the end: work, ours, reference, ratio (ours / reference), load average.
#
#   bench/report.sh CORPUS [ROUNDS]
#
# CORPUS   the folder that ../shared/bench/make_corpus.sh makes (photos/, tree/, flat10k/, flat/);
#          a 1,000,000-file folder is made in a temporary folder when it has no flat1m/
# ROUNDS   turns of each comparison (default 5; 3 keeps the whole report near 10 minutes)
# BUILD    environment: the build folder (default: build beside this folder)
# SKIP_1M  environment: 1 leaves the 1,000,000-file folder out
#
# Times are milliseconds, medians over the rounds; memory is MB. "ours" and "reference" are
# measured alike: inside the process both (page, file list, references of ref_tools), or as
# whole processes both (start-up, vipsthumbnail, find).
set -euo pipefail

HERE=$(cd "$(dirname "$0")" && pwd)
CORPUS=$(cd "${1:?usage: bench/report.sh CORPUS [ROUNDS]}" && pwd)
ROUNDS=${2:-5}
BUILD=$(cd "${BUILD:-$HERE/../build}" && pwd)
B=$BUILD/bench
for tool in page_bench ref_tools floor_window first_page_ref search_bench bench_files bench_tree fullscreen_step_bench; do
    [ -x "$B/$tool" ] || { echo "no $B/$tool: build first (cmake --build build)" >&2; exit 1; }
done
command -v vipsthumbnail >/dev/null || { echo "vipsthumbnail missing: apt-get install libvips-tools" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "/usr/bin/time missing: apt-get install time" >&2; exit 1; }

TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
export QT_QPA_PLATFORM=offscreen
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR=$TMP/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
fi

now_ms() { date +%s%N | awk '{ printf "%.3f", $1 / 1e6 }'; }
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else printf "%.2f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
load() { cut -d' ' -f1 /proc/loadavg; }
ref() { "$B/ref_tools" "$@" | awk '/^ref_tools:/ { print $2 }'; }
ROWS=$TMP/rows
: > "$ROWS"
# row WORK OURS REFERENCE: one line of the table, with the load average now.
row() {
    awk -v w="$1" -v o="$2" -v r="$3" -v l="$(load)" 'BEGIN {
        ratio = (r + 0 > 0 && o != "nan" && r != "nan") ? sprintf("%.2f", o / r) : "-"
        printf "%s\t%s\t%s\t%s\t%s\n", w, o, r, ratio, l }' >> "$ROWS"
    echo "  $1: ours $2, reference $3" >&2
}

echo "corpus $CORPUS, $ROUNDS rounds, nproc $(nproc), load at start $(cut -d' ' -f1-3 /proc/loadavg)" >&2

# --- A page of 25 and later pages: page_bench (in process) against vipsthumbnail (process) and
# a libjpeg 1/8 DC-only loop (in process) over the same 25 files.
PHOTOS=$CORPUS/photos
mapfile -t FILES < <(find "$PHOTOS" -maxdepth 1 -type f \( -iname '*.jpg' -o -iname '*.jpeg' \) -printf '%f\n' |
                     LC_ALL=C sort -f | head -n 25)
[ "${#FILES[@]}" -eq 25 ] || { echo "need 25 JPEG files in $PHOTOS" >&2; exit 1; }
PATHS=("${FILES[@]/#/$PHOTOS/}")
mkdir "$TMP/vipsout"
for _ in $(seq "$ROUNDS"); do
    "$B/page_bench" --runs 3 "$PHOTOS" --benchmark_format=console > "$TMP/page_out" 2> /dev/null
    sed -n 's/^page_bench: cold-ish page: \([0-9.]*\) ms$/\1/p' "$TMP/page_out" >> "$TMP/page_first"
    awk '/page25.*_median/ { print $2 }' "$TMP/page_out" >> "$TMP/page_later"
    rm -f "$TMP"/vipsout/*
    t0=$(now_ms)
    (cd "$PHOTOS" && vipsthumbnail --size 107x97 -o "$TMP/vipsout/%s.jpg" "${FILES[@]}")
    t1=$(now_ms)
    awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.1f\n", b - a }' >> "$TMP/vips"
    ref dc "${PATHS[@]}" >> "$TMP/dc"
done
row "page of 25, first (vs vipsthumbnail)" "$(median < "$TMP/page_first")" "$(median < "$TMP/vips")"
row "page of 25, first (vs DC-only loop, 1 thread)" "$(median < "$TMP/page_first")" "$(median < "$TMP/dc")"
row "page of 25, later pages (vs DC-only loop)" "$(median < "$TMP/page_later")" "$(median < "$TMP/dc")"

# --- The search against a bare readdir walk and find(1), same warm tree.
TREE=$CORPUS/tree
find "$TREE" -iname 'mem*' > /dev/null
for _ in $(seq "$ROUNDS"); do
    "$B/search_bench" "$TREE" mem 1 2> /dev/null | awk '/^median:/ { print $2 * 1000 }' >> "$TMP/search"
    ref walk "$TREE" >> "$TMP/walk"
    t0=$(now_ms)
    find "$TREE" -iname 'mem*' > /dev/null
    t1=$(now_ms)
    awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.1f\n", b - a }' >> "$TMP/find"
done
row "search 'mem' (vs readdir walk)" "$(median < "$TMP/search")" "$(median < "$TMP/walk")"
row "search 'mem' (vs find, process)" "$(median < "$TMP/search")" "$(median < "$TMP/find")"

# --- The checkable file list: first screen against REF (readdir of the names), all details
# against REF + fstatat.
FOLDERS=("10k:$CORPUS/flat10k" "100k:$CORPUS/flat")
if [ "${SKIP_1M:-0}" != 1 ]; then
    if [ -d "$CORPUS/flat1m" ]; then
        FOLDERS+=("1M:$CORPUS/flat1m")
    else
        echo "making 1,000,000 empty files in a temporary folder" >&2
        python3 -c 'import os, sys
d = sys.argv[1]; os.mkdir(d)
for i in range(1000000):
    os.close(os.open(os.path.join(d, "f%07d.jpg" % i), os.O_CREAT | os.O_WRONLY, 0o644))' "$TMP/flat1m"
        FOLDERS+=("1M:$TMP/flat1m")
    fi
fi
for entry in "${FOLDERS[@]}"; do
    label=${entry%%:*}
    folder=${entry#*:}
    : > "$TMP/fl_first"; : > "$TMP/fl_details"; : > "$TMP/fl_names"; : > "$TMP/fl_stat"
    ref names "$folder" > /dev/null
    for _ in $(seq "$ROUNDS"); do
        "$B/bench_files" "$folder" 1 > "$TMP/fl_out" 2> /dev/null
        awk '/^bench_files: first screen shown/ { print $(NF - 1) }' "$TMP/fl_out" >> "$TMP/fl_first"
        awk '/^bench_files: all details/ { print $(NF - 1) }' "$TMP/fl_out" >> "$TMP/fl_details"
        ref names "$folder" >> "$TMP/fl_names"
        ref stat "$folder" >> "$TMP/fl_stat"
    done
    row "file list $label, first screen (vs readdir)" "$(median < "$TMP/fl_first")" "$(median < "$TMP/fl_names")"
    row "file list $label, all details (vs readdir+fstatat)" "$(median < "$TMP/fl_details")" "$(median < "$TMP/fl_stat")"
done
rm -rf "$TMP/flat1m"

# --- The checked-folder list of 10,100 folders against a bare walk of a tree of that shape.
python3 -c 'import os, sys
w = os.path.join(sys.argv[1], "wide")
for i in range(100):
    for j in range(100):
        os.makedirs(os.path.join(w, "b%03d" % i, "c%03d" % j))' "$TMP/shape"
for _ in $(seq "$ROUNDS"); do
    "$B/bench_tree" --benchmark_filter=BM_CheckedFolderListOf10100Folders --benchmark_repetitions=1 2> /dev/null |
        awk '/^BM_CheckedFolderListOf10100Folders/ { print $2 }' >> "$TMP/tree"
    ref walk "$TMP/shape/wide" >> "$TMP/tree_walk"
done
row "checked-folder list, 10,100 folders (vs walk)" "$(median < "$TMP/tree")" "$(median < "$TMP/tree_walk")"

# --- Full-screen stepping's peak memory (against the 200 MB it must stay under).
/usr/bin/time -v -o "$TMP/fs_time" "$B/fullscreen_step_bench" "$PHOTOS" > /dev/null 2>&1
fs_mb=$(awk -F: '/Maximum resident set size/ { printf "%.1f", $2 / 1024 }' "$TMP/fs_time")
row "full-screen stepping, peak MB (vs 200 MB target)" "$fs_mb" 200

# --- Start-up of each program against the least Qt window, on Xvfb, whole processes.
python3 "$HERE/startup.py" --rounds "$ROUNDS" --build "$BUILD" --tsv "$PHOTOS" > "$TMP/startup"
while IFS=$'\t' read -r work ours reference _; do
    row "$work" "$ours" "$reference"
done < "$TMP/startup"

echo
printf '%-55s %10s %10s %7s %6s\n' work ours reference ratio load
awk -F'\t' '{ printf "%-55s %10s %10s %7s %6s\n", $1, $2, $3, $4, $5 }' "$ROWS"
