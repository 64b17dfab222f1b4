# The browser build: Debian's emscripten, with the libraries that tools/web/build-deps.sh builds
# into a prefix outside the clone (SAGEWOOD_WASM_PREFIX, default ~/.cache/sagewood-wasm).

if(NOT DEFINED SAGEWOOD_WASM_PREFIX)
    if(DEFINED ENV{SAGEWOOD_WASM_PREFIX})
        set(SAGEWOOD_WASM_PREFIX "$ENV{SAGEWOOD_WASM_PREFIX}")
    elseif(DEFINED ENV{XDG_CACHE_HOME})
        set(SAGEWOOD_WASM_PREFIX "$ENV{XDG_CACHE_HOME}/sagewood-wasm")
    else()
        set(SAGEWOOD_WASM_PREFIX "$ENV{HOME}/.cache/sagewood-wasm")
    endif()
endif()
set(SAGEWOOD_WASM_PREFIX "${SAGEWOOD_WASM_PREFIX}" CACHE PATH "Libraries built for the browser")
if(NOT EXISTS "${SAGEWOOD_WASM_PREFIX}/sagewood-wasm.stamp")
    message(FATAL_ERROR "No browser libraries in ${SAGEWOOD_WASM_PREFIX}: run tools/web/build-deps.sh first")
endif()

# The toolchain's node tools find their modules through NODE_PATH, at configure and at link time.
set(ENV{NODE_PATH} "/usr/share/nodejs")

if(NOT DEFINED EMSCRIPTEN_ROOT_PATH)
    find_program(SAGEWOOD_EMCC emcc REQUIRED)
    execute_process(COMMAND em-config EMSCRIPTEN_ROOT OUTPUT_VARIABLE EMSCRIPTEN_ROOT_PATH
                    OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE _em_config)
    if(NOT _em_config EQUAL 0 OR NOT EXISTS "${EMSCRIPTEN_ROOT_PATH}")
        set(EMSCRIPTEN_ROOT_PATH /usr/share/emscripten)
    endif()
endif()
include("${EMSCRIPTEN_ROOT_PATH}/cmake/Modules/Platform/Emscripten.cmake")

# Our prefix before emscripten's sysroot, which has an SDL2 package file of its own (for the SDL2
# port, which is not used here); and the packages named outright as well.
list(PREPEND CMAKE_FIND_ROOT_PATH "${SAGEWOOD_WASM_PREFIX}")
list(PREPEND CMAKE_PREFIX_PATH "${SAGEWOOD_WASM_PREFIX}")
set(SDL2_DIR "${SAGEWOOD_WASM_PREFIX}/lib/cmake/SDL2" CACHE PATH "" FORCE)
set(SDL2_ttf_DIR "${SAGEWOOD_WASM_PREFIX}/lib/cmake/SDL2_ttf" CACHE PATH "" FORCE)
set(SDL2_mixer_DIR "${SAGEWOOD_WASM_PREFIX}/lib/cmake/SDL2_mixer" CACHE PATH "" FORCE)
set(freetype_DIR "${SAGEWOOD_WASM_PREFIX}/lib/cmake/freetype" CACHE PATH "" FORCE)
set(ENV{PKG_CONFIG_LIBDIR} "${SAGEWOOD_WASM_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")

# emcc runs node when it links: give it the module path there too.
set(CMAKE_CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=/usr/share/nodejs" CACHE STRING "")

# Our own SDL2 (never emcc's built-in SDL headers or its ports), and C++ exceptions caught as in the
# desktop build: errors from bad save files or preferences are caught and logged, never fatal.
set(CMAKE_C_FLAGS_INIT "-sUSE_SDL=0")
# libc++ 13 has coroutines only under std::experimental (src/platform/routines/Coro.h picks them), and clang 14
# warns at every co_await that it will drop them; with this toolchain there is nothing else to use.
set(CMAKE_CXX_FLAGS_INIT "-sUSE_SDL=0 -fexceptions -Wno-deprecated-experimental-coroutine")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-sUSE_SDL=0 -fexceptions")
