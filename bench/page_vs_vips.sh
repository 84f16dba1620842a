#!/bin/bash
# A page of 25 thumbnails in picsift against vipsthumbnail making thumbnails of the same 25
# files, run in turns (ours, vips, ours, vips, ...) so that both see the same machine load and
# the same file cache.
#
#   bench/page_vs_vips.sh [FOLDER] [ROUNDS]
#
# FOLDER   the photos (default: photos/ of the corpus beside the repository, ../corpus from its
#          root, as ../shared/bench/make_corpus.sh ../corpus makes it); the page is its first 25 pictures in
#          name order, as picsift's file list shows them
# ROUNDS   turns of each (default 7)
# BUILD    environment: the build folder holding bench/page_bench (default ./build)
#
# Ours: one page_bench process per turn with --runs 0: start, open the window (which loads its
# first page of 9, as the program does), select page size 25 and load that page once. Reported:
# that page's time ("page"), the whole process's wall time ("process") and its peak memory.
# vips: one vipsthumbnail process per turn over the same 25 files, --size 107x97 (a cell of
# the 25-cell page), written as JPEG into a temporary folder.
#
# Targets: our page in at most vipsthumbnail's time (ratio <= 1.0), peak memory under 600 MB.
set -euo pipefail

HERE=$(cd "$(dirname "$0")" && pwd)
FOLDER=${1:-$HERE/../../corpus/photos}
ROUNDS=${2:-7}
BUILD=${BUILD:-$HERE/../build}
BENCH=$BUILD/bench/page_bench

[ -x "$BENCH" ] || { echo "no $BENCH: build first (cmake --build build --target page_bench)" >&2; exit 1; }
command -v vipsthumbnail >/dev/null || { echo "vipsthumbnail missing: apt-get install libvips-tools" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "/usr/bin/time missing: apt-get install time" >&2; exit 1; }
FOLDER=$(cd "$FOLDER" && pwd)

# The page: the first 25 pictures as the file list orders them (by name, ignoring case).
mapfile -t FILES < <(find "$FOLDER" -maxdepth 1 -type f \( -iname '*.jpg' -o -iname '*.jpeg' \) -printf '%f\n' |
                     LC_ALL=C sort -f | head -n 25)
[ "${#FILES[@]}" -eq 25 ] || { echo "need 25 JPEG files in $FOLDER, found ${#FILES[@]}" >&2; exit 1; }

TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
mkdir -p "$TMP/vips"

now_ms() { date +%s%N | awk '{ printf "%.1f", $1 / 1e6 }'; }
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
rss_mb() { awk -F: '/Maximum resident set size/ { printf "%.1f", $2 / 1024 }' "$1"; }
cpu_ms() { awk -F: '/User time|System time/ { s += $2 } END { printf "%.0f", s * 1000 }' "$1"; }

: > "$TMP/our_page"; : > "$TMP/our_proc"; : > "$TMP/our_rss"; : > "$TMP/vips_proc"; : > "$TMP/vips_rss"
: > "$TMP/our_pcpu"; : > "$TMP/our_cpu"; : > "$TMP/vips_cpu"
echo "folder: $FOLDER, ${#FILES[@]} files, $ROUNDS rounds, nproc $(nproc), load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "vips: $(vipsthumbnail --vips-version)"
for round in $(seq 1 "$ROUNDS"); do
    # A: ours
    t0=$(now_ms)
    QT_QPA_PLATFORM=offscreen /usr/bin/time -v -o "$TMP/time_a" "$BENCH" --runs 0 "$FOLDER" > "$TMP/out_a" 2> "$TMP/err_a" ||
        { cat "$TMP/err_a" "$TMP/out_a" >&2; exit 1; }
    t1=$(now_ms)
    page=$(sed -n 's/^page_bench: cold-ish page: \([0-9.]*\) ms$/\1/p' "$TMP/out_a")
    pcpu=$(sed -n 's/^page_bench: cold-ish page cpu, all threads: \([0-9.]*\) ms$/\1/p' "$TMP/out_a")
    cpu=$(cpu_ms "$TMP/time_a")
    echo "$pcpu" >> "$TMP/our_pcpu"; echo "$cpu" >> "$TMP/our_cpu"
    proc=$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.1f", b - a }')
    rss=$(rss_mb "$TMP/time_a")
    echo "$page" >> "$TMP/our_page"; echo "$proc" >> "$TMP/our_proc"; echo "$rss" >> "$TMP/our_rss"

    # B: vipsthumbnail
    rm -f "$TMP"/vips/*
    t0=$(now_ms)
    (cd "$FOLDER" && /usr/bin/time -v -o "$TMP/time_b" vipsthumbnail --size 107x97 -o "$TMP/vips/%s.jpg" "${FILES[@]}") ||
        { echo "vipsthumbnail failed" >&2; exit 1; }
    t1=$(now_ms)
    [ "$(ls "$TMP/vips" | wc -l)" -eq 25 ] || { echo "vipsthumbnail wrote $(ls "$TMP/vips" | wc -l) of 25" >&2; exit 1; }
    vproc=$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.1f", b - a }')
    vrss=$(rss_mb "$TMP/time_b")
    vcpu=$(cpu_ms "$TMP/time_b")
    echo "$vcpu" >> "$TMP/vips_cpu"
    echo "$vproc" >> "$TMP/vips_proc"; echo "$vrss" >> "$TMP/vips_rss"
    printf 'round %d: ours page %7.1f ms (cpu %6.1f), process %7.1f ms (cpu %5d), %6.1f MB | vips %7.1f ms (cpu %5d), %6.1f MB\n' \
        "$round" "$page" "$pcpu" "$proc" "$cpu" "$rss" "$vproc" "$vcpu" "$vrss"
done

our_page=$(median < "$TMP/our_page")
our_proc=$(median < "$TMP/our_proc")
vips_proc=$(median < "$TMP/vips_proc")
our_rss=$(sort -g "$TMP/our_rss" | tail -n 1)
vips_rss=$(sort -g "$TMP/vips_rss" | tail -n 1)
our_pcpu=$(median < "$TMP/our_pcpu")
our_cpu=$(median < "$TMP/our_cpu")
vips_cpu=$(median < "$TMP/vips_cpu")
ratio_page=$(awk -v a="$our_page" -v b="$vips_proc" 'BEGIN { printf "%.3f", a / b }')
ratio_proc=$(awk -v a="$our_proc" -v b="$vips_proc" 'BEGIN { printf "%.3f", a / b }')
echo
echo "median ours, page of 25:           $our_page ms"
echo "median ours, whole process:        $our_proc ms  (start, window, first page of 9, page of 25)"
echo "median vipsthumbnail, 25 files:    $vips_proc ms"
echo "median cpu, all threads (ms):      ours page $our_pcpu, ours process $our_cpu, vipsthumbnail $vips_cpu"
echo "ratio page / vips:                 $ratio_page"
echo "ratio process / vips:              $ratio_proc"
echo "peak memory ours (max of rounds):  $our_rss MB"
echo "peak memory vipsthumbnail:         $vips_rss MB"
ok=1
awk -v r="$ratio_page" 'BEGIN { exit !(r <= 1.0) }' || { echo "MISSED: page slower than vipsthumbnail"; ok=0; }
awk -v m="$our_rss" 'BEGIN { exit !(m < 600) }' || { echo "MISSED: peak memory $our_rss MB >= 600 MB"; ok=0; }
[ "$ok" = 1 ] && echo "targets met: ratio <= 1.0, peak memory < 600 MB"
[ "$ok" = 1 ]
