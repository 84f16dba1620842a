#!/usr/bin/env bash
# picsift's file-name search against find(1) and a bare readdir walk on the same warm tree, and
# the checked-folder list of the same tree against that walk.
#   bench/search_vs_find.sh TREE [PREFIX] [RUNS]
# TREE: e.g. the extracted kernel source tree that ../shared/bench/make_corpus.sh builds.
# Prints the medians of find's wall time (whole process), of `ref_tools walk` (in its process),
# of the search (in the real window, offscreen, from "Search" to the found list filled) with its
# CPU time over wall time, and of the checked-folder list (checked_walk_bench), and the ratios.
# Each tool runs in turns with the others, RUNS times, so all see the same load.
set -euo pipefail
TREE="${1:?usage: bench/search_vs_find.sh TREE [PREFIX] [RUNS]}"
PREFIX="${2:-mem}"
RUNS="${3:-9}"
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
B="${BUILD:-$ROOT/build}/bench"
for tool in search_bench checked_walk_bench ref_tools; do
    [[ -x "$B/$tool" ]] || { echo "build first: cmake --build build (no $B/$tool)" >&2; exit 1; }
done
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

median() { sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

find "$TREE" -iname "$PREFIX*" >/dev/null # warm the tree
for _ in $(seq "$RUNS"); do
    start=$(date +%s%N)
    find "$TREE" -iname "$PREFIX*" >/dev/null
    end=$(date +%s%N)
    awk -v s="$start" -v e="$end" 'BEGIN {printf "%.4f\n", (e - s) / 1e9}' >> "$TMP/find"
    "$B/ref_tools" walk "$TREE" | awk '/^ref_tools:/ {printf "%.4f\n", $2 / 1000}' >> "$TMP/walk"
    QT_QPA_PLATFORM=offscreen "$B/search_bench" "$TREE" "$PREFIX" 1 2>/dev/null > "$TMP/out"
    awk '/^median:/ {print $2}' "$TMP/out" >> "$TMP/search"
    awk '/^cpu\/wall median:/ {print $3}' "$TMP/out" >> "$TMP/cpu"
    "$B/checked_walk_bench" "$TREE" 1 | awk '/^median:/ {print $2}' >> "$TMP/checked"
done
FIND=$(median < "$TMP/find")
WALK=$(median < "$TMP/walk")
SEARCH=$(median < "$TMP/search")
CHECKED=$(median < "$TMP/checked")
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "find -iname '$PREFIX*': median $FIND s over $RUNS runs"
echo "bare readdir walk: median $WALK s"
echo "picsift search '$PREFIX': median $SEARCH s, CPU/wall median $(median < "$TMP/cpu")"
echo "checked-folder list: median $CHECKED s"
awk -v s="$SEARCH" -v f="$FIND" -v w="$WALK" -v c="$CHECKED" 'BEGIN {
    printf "ratio search/find: %.2f\nratio search/walk: %.2f\nratio checked/walk: %.2f\n", s / f, s / w, c / w }'
