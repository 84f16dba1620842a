#!/usr/bin/env bash
# The checkable file list on large flat folders, each against a bare readdir loop of the same
# folder (REF) and readdir + fstatat (REF+stat), turns interleaved inside bench_files.
#   bench/files_bench.sh [FOLDER...]          (ROUNDS=7, BUILD=./build by default)
# FOLDER: e.g. the corpus's flat10k/ and flat/ (../shared/bench/make_corpus.sh). Without a
# folder, one of 1,000,000 empty files (IMG_0000001.jpg ...) is made in a temporary folder,
# measured and removed again (it takes about half a minute to make and 1 GB of inodes).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${BUILD:-$ROOT/build}"
ROUNDS="${ROUNDS:-7}"
BENCH="$BUILD/bench/bench_files"
[[ -x "$BENCH" ]] || { echo "build first: cmake --build build --target bench_files (no $BENCH)" >&2; exit 1; }

folders=("$@")
if [[ ${#folders[@]} -eq 0 ]]; then
    TMP="$(mktemp -d)"
    trap 'rm -rf "$TMP"' EXIT
    mkdir "$TMP/flat1m"
    (cd "$TMP/flat1m" && seq -f 'IMG_%07g.jpg' 1 1000000 | xargs touch)
    folders=("$TMP/flat1m")
fi
for folder in "${folders[@]}"; do
    QT_QPA_PLATFORM=offscreen "$BENCH" "$folder" "$ROUNDS" | grep '^bench_files:'
done
