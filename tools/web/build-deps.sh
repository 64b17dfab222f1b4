#!/usr/bin/env bash
# Builds SDL2, FreeType, SDL2_ttf and SDL2_mixer for WebAssembly from Debian's source packages
# with Debian's emscripten, into a prefix outside the clone that later runs reuse.
#
#   tools/web/build-deps.sh           build what is missing or outdated, print the prefix
#   tools/web/build-deps.sh --check   exit 0 when the prefix is complete and current, else 1
#   tools/web/build-deps.sh --force   rebuild everything
#
# The prefix (SAGEWOOD_WASM_PREFIX, default ~/.cache/sagewood-wasm) carries a stamp with the
# versions of the source packages, of emscripten and of this script; a run whose stamp matches
# does nothing. Installs emscripten and dpkg-dev with apt-get when they are missing, and adds
# deb-src entries matching the configured binary archives when apt has none.
set -euo pipefail

HERE=$(cd "$(dirname "$0")" && pwd)
PREFIX=${SAGEWOOD_WASM_PREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/sagewood-wasm}
JOBS=${JOBS:-$(nproc)}
if [ "$JOBS" -gt 6 ]; then JOBS=6; fi
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

# Raise when the way the libraries are built changes, so that existing prefixes are rebuilt.
RECIPE=2

# Debian source package, and the binary package whose version names the source version.
SOURCES=(libsdl2:libsdl2-dev freetype:libfreetype-dev libsdl2-ttf:libsdl2-ttf-dev
    libsdl2-mixer:libsdl2-mixer-dev)

mode=build
case "${1:-}" in
    --check) mode=check ;;
    --force) mode=force ;;
    "") ;;
    *) echo "usage: tools/web/build-deps.sh [--check|--force]" >&2; exit 2 ;;
esac

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

log() { echo "build-deps: $*" >&2; }

have_pkg() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

install_tools() {
    local missing=()
    for p in emscripten dpkg-dev cmake make python3; do
        have_pkg "$p" || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        log "installing ${missing[*]}"
        as_root apt-get update -qq
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
    fi
}

# The version apt would install of a binary package, without a binNMU suffix: the source version.
candidate_version() {
    apt-cache policy "$1" 2>/dev/null | awk '/Candidate:/ {print $2}' | sed 's/+b[0-9]*$//'
}

wanted_stamp() {
    local entry src bin ver
    for entry in "${SOURCES[@]}"; do
        src=${entry%%:*}
        bin=${entry#*:}
        ver=$(candidate_version "$bin")
        if [ -z "$ver" ] || [ "$ver" = "(none)" ]; then
            log "apt knows no version of $bin"
            return 1
        fi
        echo "$src $ver"
    done
    echo "emscripten $(emcc -dumpversion)"
    echo "recipe $RECIPE"
}

ensure_deb_src() {
    if apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Package:'; then
        return
    fi
    local list=/etc/apt/sources.list.d/sagewood-deb-src.sources
    log "adding deb-src entries for the configured archives ($list)"
    python3 "$HERE/add-deb-src.py" | as_root tee "$list" >/dev/null
    as_root apt-get update -qq
}

cmake_build() {
    # cmake_build NAME SOURCE_DIR [cmake args...]
    local name=$1 dir=$2
    shift 2
    log "building $name"
    # -sUSE_SDL=0: without it emcc puts its own old SDL headers ahead of ours.
    emcmake cmake -S "$dir" -B "$WORK/build-$name" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_C_FLAGS="-sUSE_SDL=0" -DCMAKE_CXX_FLAGS="-sUSE_SDL=0" \
        -DCMAKE_EXE_LINKER_FLAGS="-sUSE_SDL=0" \
        -DCMAKE_INSTALL_PREFIX="$STAGE" -DCMAKE_PREFIX_PATH="$STAGE" -DCMAKE_FIND_ROOT_PATH="$STAGE" \
        -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@" >"$WORK/$name.configure.log" 2>&1 ||
        { tail -40 "$WORK/$name.configure.log" >&2; return 1; }
    cmake --build "$WORK/build-$name" -j "$JOBS" >"$WORK/$name.build.log" 2>&1 ||
        { tail -40 "$WORK/$name.build.log" >&2; return 1; }
    cmake --install "$WORK/build-$name" >"$WORK/$name.install.log" 2>&1 ||
        { tail -40 "$WORK/$name.install.log" >&2; return 1; }
}

# Header-only libraries from the host's Debian packages, linked into the prefix so that the browser
# build finds them without seeing the host's C library headers.
link_header_libraries() {
    mkdir -p "$STAGE/include" "$STAGE/share/cmake" "$STAGE/lib/pkgconfig"
    ln -sfn /usr/include/nlohmann "$STAGE/include/nlohmann"
    ln -sfn /usr/include/stb "$STAGE/include/stb"
    ln -sfn /usr/share/cmake/nlohmann_json "$STAGE/share/cmake/nlohmann_json"
    cat >"$STAGE/lib/pkgconfig/stb.pc" <<EOF
prefix=$PREFIX
includedir=\${prefix}/include/stb

Name: stb
Description: single-file public domain libraries (headers only in the browser build)
Version: 0
Cflags: -I\${includedir}
EOF
}

# The static-only packages of these versions name their targets ...-static; give them the plain
# names too, as the shared builds on the desktop have them.
add_plain_target_names() {
    local lib
    for lib in SDL2_ttf SDL2_mixer; do
        cat >>"$STAGE/lib/cmake/$lib/${lib}Config.cmake" <<EOF

# Added by the browser build: the plain target name for the static library.
if(TARGET $lib::$lib-static AND NOT TARGET $lib::$lib)
    add_library($lib::$lib INTERFACE IMPORTED)
    set_target_properties($lib::$lib PROPERTIES INTERFACE_LINK_LIBRARIES $lib::$lib-static)
endif()
EOF
    done
}

build_all() {
    ensure_deb_src
    WORK=$(mktemp -d "${TMPDIR:-/tmp}/sagewood-wasm.XXXXXX")
    STAGE="$PREFIX.new"
    trap 'rm -rf "$WORK"' EXIT
    rm -rf "$STAGE"
    mkdir -p "$STAGE"
    local entry src ver
    (
        cd "$WORK"
        while read -r src ver; do
            case "$src" in emscripten | recipe) continue ;; esac
            log "fetching $src $ver"
            apt-get source -qq "$src=$ver" >"$WORK/$src.source.log" 2>&1 ||
                { cat "$WORK/$src.source.log" >&2; exit 1; }
        done <<<"$WANTED"
    )
    local sdl ft ttf mix
    sdl=$(find "$WORK" -maxdepth 1 -type d -name 'libsdl2-2*')
    ft=$(find "$WORK" -maxdepth 1 -type d -name 'freetype-*')
    ttf=$(find "$WORK" -maxdepth 1 -type d -name 'libsdl2-ttf-*')
    mix=$(find "$WORK" -maxdepth 1 -type d -name 'libsdl2-mixer-*')

    # No threads in the page: the game is single-threaded, and threads would need cross-origin
    # isolation headers from every server that hosts it.
    cmake_build sdl2 "$sdl" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF \
        -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF -DSDL_HIDAPI=OFF
    # FreeType reads TrueType, OpenType and collections on its own; the compressed font formats
    # that would need zlib, bzip2, brotli or libpng are of no use to the game.
    cmake_build freetype "$ft" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
    cmake_build sdl2_ttf "$ttf" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF \
        -DSDL2_DIR="$STAGE/lib/cmake/SDL2" -DFREETYPE_INCLUDE_DIRS="$STAGE/include/freetype2" \
        -DFREETYPE_LIBRARY="$STAGE/lib/libfreetype.a"
    # The formats the mixer decodes by itself (WAVE, Ogg Vorbis through stb_vorbis, MP3 and FLAC
    # through dr_libs); nothing that needs another library.
    cmake_build sdl2_mixer "$mix" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
        -DSDL2_DIR="$STAGE/lib/cmake/SDL2" -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=ON -DSDL2MIXER_FLAC_LIBFLAC=OFF \
        -DSDL2MIXER_FLAC_DRFLAC=ON -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON \
        -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB \
        -DSDL2MIXER_WAVE=ON
    link_header_libraries
    add_plain_target_names

    # The prefix was built under a temporary name; paths in the installed files name the real one.
    grep -rlF "$STAGE" "$STAGE" 2>/dev/null | while read -r f; do
        [ -L "$f" ] || sed -i "s|$STAGE|$PREFIX|g" "$f"
    done
    printf '%s\n' "$WANTED" >"$STAGE/sagewood-wasm.stamp"
    rm -rf "$PREFIX"
    mv "$STAGE" "$PREFIX"
}

if [ "$mode" = check ]; then
    command -v emcc >/dev/null || exit 1
else
    install_tools
fi
# Package lists that have never been fetched know no versions: fetch them once.
if ! WANTED=$(wanted_stamp) && [ "$mode" != check ]; then
    as_root apt-get update -qq
    WANTED=$(wanted_stamp)
fi
# One build at a time per prefix: two at once would share the staging folder and wipe each
# other's work. A second caller waits here and then finds the prefix up to date.
if [ "$mode" != check ]; then
    mkdir -p "$(dirname "$PREFIX")"
    exec 9>"$PREFIX.lock"
    flock 9
fi
if [ "$mode" != force ] && [ -f "$PREFIX/sagewood-wasm.stamp" ] &&
    [ "$(cat "$PREFIX/sagewood-wasm.stamp")" = "$WANTED" ]; then
    [ "$mode" = check ] || log "up to date in $PREFIX"
    [ "$mode" = check ] || echo "$PREFIX"
    exit 0
fi
if [ "$mode" = check ]; then
    exit 1
fi
started=$(date +%s)
build_all
log "built in $(($(date +%s) - started)) s into $PREFIX"
echo "$PREFIX"
