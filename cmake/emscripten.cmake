# Cross build of the browser page build-web/radix.html with Debian's emscripten
# (em++, 3.1.6); the build's own tools (make_help_dat) run under node.
#   cmake -S . -B build-web -DCMAKE_TOOLCHAIN_FILE=cmake/emscripten.cmake
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
# emscripten's JavaScript tools need Debian's acorn, which a node that is not
# Debian's finds only by NODE_PATH; the compiler and the linker get it so.
set(CMAKE_CXX_COMPILER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
# node 20 runs what emscripten 3.1.6 makes only without its own fetch.
find_program(RADIX_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${RADIX_NODE} --no-experimental-fetch)
