#!/usr/bin/env bash
# Builds everything and runs every test through CTest.
#   scripts/test.sh               the normal build (build/)
#   scripts/test.sh --werror      every build with warnings as errors (SUITE_WERROR=ON)
#   scripts/test.sh --sanitize    also an AddressSanitizer + UndefinedBehaviorSanitizer build
#                                 (build-asan/) running the whole suite, a ThreadSanitizer
#                                 build (build-tsan/) running the tests labelled "threads", and
#                                 the fuzz targets (scripts/fuzz.sh: build-fuzz/, 30 s each)
# Installs the packages that building (scripts/deps.txt) and testing (scripts/test-deps.txt)
# need. Fails first when a C++ file drifts from .clang-format. Starts CUPS with a cups-pdf queue
# (scripts/cups.sh) for the tests that print. After the build, installs it into a temporary
# prefix and checks the launchers, the metainfo and the component package
# (scripts/install_check.sh).
# Exits non-zero when any build or test fails.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

SANITIZE=0
WERROR=OFF
for arg in "$@"; do
    case "$arg" in
        --sanitize) SANITIZE=1 ;;
        --werror) WERROR=ON ;;
        *) echo "usage: scripts/test.sh [--werror] [--sanitize]" >&2; exit 2 ;;
    esac
done

ensure_deps "$ROOT/scripts/deps.txt" "$ROOT/scripts/test-deps.txt"

export QT_QPA_PLATFORM=offscreen
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
    export XDG_RUNTIME_DIR="$(mktemp -d)"
    chmod 700 "$XDG_RUNTIME_DIR"
fi
JOBS="$(nproc)"

echo "== format (clang-format, the repository's .clang-format)"
if ! (cd "$ROOT" && git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror); then
    echo "test.sh: the files above drift from .clang-format; run clang-format -i on them" >&2
    exit 1
fi

echo "== printer (CUPS with the cups-pdf queue PDF)"
if ! bash "$ROOT/scripts/cups.sh"; then
    if [[ "${CI:-}" == "true" ]]; then
        echo "test.sh: the printing tests need the CUPS queue in CI" >&2
        exit 1
    fi
    echo "test.sh: no CUPS queue: the tests that print on it will skip" >&2
fi

echo "== build (build/)"
configure_build "$ROOT/build" RelWithDebInfo -DSUITE_WERROR=$WERROR
echo "== install (a temporary prefix: launchers, metainfo, the component package)"
bash "$ROOT/scripts/install_check.sh" "$ROOT/build"
echo "== tests"
(cd "$ROOT/build" && ctest --output-on-failure -j "$JOBS" --timeout 600)

if ((SANITIZE)); then
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
    export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    echo "== build under AddressSanitizer + UndefinedBehaviorSanitizer (build-asan/)"
    configure_build "$ROOT/build-asan" Debug -DSUITE_SANITIZE=address -DSUITE_WERROR=$WERROR
    echo "== tests under AddressSanitizer + UndefinedBehaviorSanitizer"
    (cd "$ROOT/build-asan" && ctest --output-on-failure -j "$JOBS" --timeout 900 -LE no-sanitize)

    if (cd "$ROOT/build" && ctest -N -L threads | grep -q "Total Tests: [1-9]"); then
        export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$ROOT/scripts/tsan.supp"
        echo "== build under ThreadSanitizer (build-tsan/)"
        configure_build "$ROOT/build-tsan" Debug -DSUITE_SANITIZE=thread -DSUITE_WERROR=$WERROR
        echo "== threaded tests under ThreadSanitizer"
        (cd "$ROOT/build-tsan" && ctest --output-on-failure -j "$JOBS" --timeout 900 -L threads)
    fi

    echo "== fuzz targets (build-fuzz/): saved regression inputs, then 30 s of fuzzing each"
    FUZZ_ARGS=(--budget 30)
    [[ "$WERROR" == ON ]] && FUZZ_ARGS+=(--werror)
    bash "$ROOT/scripts/fuzz.sh" "${FUZZ_ARGS[@]}"
fi
