#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks what a desktop and another project get:
#   scripts/install_check.sh [BUILD_DIR]      (default build/)
# - the four programs in bin/, answering --version;
# - a launcher per program passing desktop-file-validate, picsift's metainfo passing
#   appstreamcli validate --no-net, and the icons (scalable, 48 and 128 pixels);
# - the component package: examples/embed built against the prefix alone, with none of our
#   warning or sanitizer flags reaching it, the message table example linking no JPEG, printing
#   or D-Bus library of its own, and keeping "Do not ask me again" in its settings.
# Exits non-zero at the first failure.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

BUILD="${1:-$ROOT/build}"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
PREFIX="$WORK/prefix"
fail() { echo "install_check: $*" >&2; exit 1; }

cmake --install "$BUILD" --prefix "$PREFIX" >/dev/null || fail "cmake --install failed"

export QT_QPA_PLATFORM=offscreen
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
    export XDG_RUNTIME_DIR="$WORK/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
fi
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD/CMakeCache.txt")"
for program in picsift TestVelCheckFolder CheckFolderAndFiles msgdemo; do
    [[ -x "$PREFIX/bin/$program" ]] || fail "$program is not installed in bin/"
    [[ "$("$PREFIX/bin/$program" --version)" == "$program $version" ]] || fail "$program --version is not $version"
done

launchers=("$PREFIX"/share/applications/*.desktop)
((${#launchers[@]} == 4)) || fail "expected 4 launchers, found ${#launchers[@]}"
for launcher in "${launchers[@]}"; do
    desktop-file-validate "$launcher" || fail "$(basename "$launcher") does not validate"
    icon="$(sed -n 's/^Icon=//p' "$launcher")"
    [[ -f "$PREFIX/share/icons/hicolor/scalable/apps/$icon.svg" ]] || fail "no scalable icon $icon"
    for size in 48 128; do
        png="$PREFIX/share/icons/hicolor/${size}x${size}/apps/$icon.png"
        [[ -f "$png" ]] || fail "no ${size} pixel icon $icon"
        [[ "$(identify -format '%wx%h' "$png")" == "${size}x${size}" ]] || fail "$png is not ${size}x${size}"
    done
done
# Every file chosen goes to one process (%F), and picsift does not claim folders: that would
# make it the default program for every folder, in place of the file manager.
grep -q '^Exec=picsift %F$' "$PREFIX"/share/applications/*.picsift.desktop || fail "picsift's launcher does not pass the files"
if grep -q 'inode/directory' "$PREFIX"/share/applications/*.desktop; then
    fail "a launcher claims folders (inode/directory)"
fi
metainfo=("$PREFIX"/share/metainfo/*.metainfo.xml)
((${#metainfo[@]} == 1)) || fail "expected picsift's metainfo alone, found ${#metainfo[@]}"
appstreamcli validate --no-net "${metainfo[0]}" || fail "the metainfo does not validate"
echo "install_check: programs, launchers, icons and metainfo are in place"

# The embedding examples see only the prefix (and the system's Qt).
if ! cmake -S "$ROOT/examples/embed" -B "$WORK/embed" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >"$WORK/embed.log" 2>&1 \
    || ! cmake --build "$WORK/embed" >>"$WORK/embed.log" 2>&1; then
    tail -n 40 "$WORK/embed.log" >&2
    fail "the examples do not build against the installed package"
fi
if grep -Eq -- '-W(all|extra|error)|-fsanitize' "$WORK/embed/compile_commands.json" \
    "$WORK/embed/build.ninja"; then
    fail "the package hands our warning or sanitizer flags to the embedder"
fi
needed="$(readelf -d "$WORK/embed/embed_msgtable" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')"
for library in libjpeg libQt6PrintSupport libQt6DBus libcups; do
    if grep -q "^$library" <<<"$needed"; then
        fail "embed_msgtable links $library itself"
    fi
done
# Loaded at all (Qt's own Gui library brings D-Bus on Debian, so that one is not asked here).
if ldd "$WORK/embed/embed_msgtable" | grep -Eq 'libjpeg|libQt6PrintSupport'; then
    fail "embed_msgtable loads a JPEG or printing library"
fi

# A "Do not ask me again" kept by an earlier run (the name of the button the user pressed):
# answered with that button, without a dialog.
export XDG_CONFIG_HOME="$WORK/config"
mkdir -p "$XDG_CONFIG_HOME/VelComponentsExample"
for kept in YES NO; do
    printf '[Questions]\nMSG_SAVE=%s\n' "$kept" > "$XDG_CONFIG_HOME/VelComponentsExample/embed_msgtable.conf"
    [[ "$(timeout 60 "$WORK/embed/embed_msgtable")" == "${kept,,}" ]] || fail "embed_msgtable did not take the stored answer $kept"
done
echo "install_check: the component package builds the examples; the message table links no JPEG, printing or D-Bus"
