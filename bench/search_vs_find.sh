#!/usr/bin/env bash
# picsift's file-name search against find(1) on the same warm tree.
#   bench/search_vs_find.sh TREE [PREFIX] [RUNS]
# TREE: e.g. the extracted kernel source tree that ../shared/bench/make_corpus.sh builds.
# Prints find's median wall time (whole process), the search's median (in the real window,
# offscreen, from "Search" to the found list filled) and their ratio (search / find).
set -euo pipefail
TREE="${1:?usage: bench/search_vs_find.sh TREE [PREFIX] [RUNS]}"
PREFIX="${2:-mem}"
RUNS="${3:-9}"
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BENCH="$ROOT/build/bench/search_bench"
[[ -x "$BENCH" ]] || { echo "build first: cmake --build build (no $BENCH)" >&2; exit 1; }

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

find "$TREE" -iname "$PREFIX*" >/dev/null # warm the tree
times=()
for _ in $(seq "$RUNS"); do
    start=$(date +%s%N)
    find "$TREE" -iname "$PREFIX*" >/dev/null
    end=$(date +%s%N)
    times+=("$(awk -v s="$start" -v e="$end" 'BEGIN {printf "%.4f", (e - s) / 1e9}')")
done
FIND=$(printf '%s\n' "${times[@]}" | median)
SEARCH=$(QT_QPA_PLATFORM=offscreen "$BENCH" "$TREE" "$PREFIX" "$RUNS" 2>/dev/null | awk '/^median:/ {print $2}')
echo "find -iname '$PREFIX*': median $FIND s over $RUNS runs"
echo "picsift search '$PREFIX': median $SEARCH s over $RUNS runs"
awk -v s="$SEARCH" -v f="$FIND" 'BEGIN {printf "ratio search/find: %.2f\n", s / f}'
