#!/usr/bin/env bash
# Builds radix.html, the program as one web page, and tests it in headless Chromium:
#   tools/web-build.sh [BUILD_FOLDER]     (build-web by default)
# Installs what is missing (emscripten, Debian's acorn for its tools, Chromium,
# the screen font, and puppeteer-core from npm into tests/web/node_modules
# without a browser of its own), builds the Linux program in build/ to hold
# the page against, cross-builds the page with cmake/emscripten.cmake and runs
# the browser tests, which leave their screenshots in BUILD_FOLDER/screenshots
# and the page's figures in BUILD_FOLDER/web-figures.json.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-web}
start=$(date +%s)

tools/install-packages.sh --tests --web
if ! command -v npm > /dev/null; then
  echo "Не найден npm: установите Node.js с npm (Debian: apt-get install npm) и запустите снова" >&2
  exit 1
fi
(cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)

cmake -S . -B build -G Ninja
cmake --build build --parallel "$(nproc)" --target radix
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/emscripten.cmake -DCMAKE_BUILD_TYPE=Release \
  -DRADIX_NATIVE_PROGRAM="$PWD/build/radix"
cmake --build "$build" --parallel "$(nproc)"
ctest --test-dir "$build" --output-on-failure
echo "radix.html built and tested in headless Chromium in $(( $(date +%s) - start )) s: $build/radix.html"
