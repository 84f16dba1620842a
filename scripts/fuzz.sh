#!/usr/bin/env bash
# Builds the whole tree with clang (build-fuzz/, AddressSanitizer + UBSan + libFuzzer), the fuzz targets of fuzz/ among it,
# and runs each: first its saved regression inputs once, then fuzzing for a budget, from the
# corpus of earlier runs, its own seeds, the regression inputs and the matching public test files.
#   scripts/fuzz.sh [--budget SECONDS] [--no-build] [--werror] [TARGET...]   (default: 30 s, every target)
# --no-build runs the targets as last built, so several runs can share one build; --werror
# builds with warnings as errors.
# A finding (crash, sanitizer report, an input running over 2 s or allocating over 256 MB)
# fails the run; its input is saved in build-fuzz/findings/ and its path printed.
# Exits non-zero when the build fails or any target finds something.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

BUDGET=30
BUILD_FIRST=1
WERROR=OFF
TARGETS=()
while (($#)); do
    case "$1" in
        --budget) BUDGET="$2"; shift 2 ;;
        --budget=*) BUDGET="${1#--budget=}"; shift ;;
        --no-build) BUILD_FIRST=0; shift ;;
        --werror) WERROR=ON; shift ;;
        -*) echo "usage: scripts/fuzz.sh [--budget SECONDS] [--no-build] [--werror] [TARGET...]" >&2; exit 2 ;;
        *) TARGETS+=("$1"); shift ;;
    esac
done

# target -> the public test files it starts from (folders under the test data), if any
declare -A TESTDATA=(
    [jpeg_decode]=jpeg [jpeg_thumbnail]=jpeg [bmp]=bmp [icon]=ico [photo_metadata]=
    [format]= [msgline]= [selection_file]= [form_reader]=
)
((${#TARGETS[@]})) || TARGETS=(jpeg_decode jpeg_thumbnail bmp icon photo_metadata format msgline selection_file form_reader)
for t in "${TARGETS[@]}"; do
    [[ -v "TESTDATA[$t]" ]] || { echo "fuzz.sh: no target $t" >&2; exit 2; }
done

BUILD="$ROOT/build-fuzz"
TESTDATA_DIR="${SUITE_TESTDATA:-$ROOT/../shared/testdata}"

if ((BUILD_FIRST)); then
    ensure_deps "$ROOT/scripts/deps.txt" "$ROOT/scripts/test-deps.txt" # clang and libFuzzer among them
    echo "== build of the fuzz targets (build-fuzz/, clang)"
    CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DSUITE_FUZZ=ON -DBUILD_TESTING=OFF -DSUITE_WERROR=$WERROR >/dev/null
    # Every target, not only the fuzz targets: the programs are built with clang here too, so
    # what gcc accepts and clang refuses is found in CI.
    cmake --build "$BUILD" --parallel "$(nproc)"
fi

export QT_QPA_PLATFORM=offscreen
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
    export XDG_RUNTIME_DIR="$(mktemp -d)"
    chmod 700 "$XDG_RUNTIME_DIR"
fi
# A small quarantine keeps the process's size near what the code itself holds.
export ASAN_OPTIONS="detect_leaks=1:quarantine_size_mb=32"
export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The limits every input must keep to: no allocation over 256 MB and no input running over 2 s.
# The whole process may take more: AddressSanitizer's shadow memory and the Qt libraries alone
# take over 100 MB of it.
LIMITS=(-malloc_limit_mb=256 -rss_limit_mb=512 -timeout=2)

mkdir -p "$BUILD/findings" "$BUILD/logs"
failed=()
for t in "${TARGETS[@]}"; do
    bin="$BUILD/fuzz/fuzz_$t"
    seeds="$BUILD/seeds/$t"
    corpus="$BUILD/corpus/$t"
    regressions="$ROOT/fuzz/regressions/$t"
    log="$BUILD/logs/$t.log"
    rm -rf "$seeds"
    mkdir -p "$corpus" "$regressions"
    "$bin" --write-seeds="$seeds" 2>/dev/null
    dirs=("$corpus" "$seeds" "$regressions")
    [[ -n "${TESTDATA[$t]}" && -d "$TESTDATA_DIR/${TESTDATA[$t]}" ]] && dirs+=("$TESTDATA_DIR/${TESTDATA[$t]}")
    before="$(ls "$BUILD/findings" | wc -l)"

    : >"$log"
    status=0
    mapfile -t saved < <(find "$regressions" -type f | sort)
    if ((${#saved[@]})); then
        "$bin" "${LIMITS[@]}" -artifact_prefix="$BUILD/findings/$t-" "${saved[@]}" >>"$log" 2>&1 || status=$?
    fi
    if ((status == 0)); then
        "$bin" "${LIMITS[@]}" -artifact_prefix="$BUILD/findings/$t-" -max_total_time="$BUDGET" \
            -print_final_stats=1 "${dirs[@]}" >>"$log" 2>&1 || status=$?
    fi
    runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | tail -n 1 | grep -o '[0-9]*$' || true)"
    if ((status != 0)); then
        failed+=("$t")
        echo "fuzz: $t FAILED (exit $status); the end of its log ($log):"
        tail -n 60 "$log"
        if (("$(ls "$BUILD/findings" | wc -l)" > before)); then
            echo "fuzz: the input that shows it is saved as:"
            ls -t "$BUILD/findings"/* | head -n 1
        fi
    else
        echo "fuzz: $t clean: ${#saved[@]} regression inputs replayed, ${runs:-?} inputs in ${BUDGET} s"
    fi
done

if ((${#failed[@]})); then
    echo "fuzz: findings in ${failed[*]}; their inputs are in $BUILD/findings/" >&2
    exit 1
fi
echo "fuzz: every target clean"
