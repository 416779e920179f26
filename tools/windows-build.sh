#!/usr/bin/env bash
# Builds radix.exe on Linux and tests it under Wine:
#   tools/windows-build.sh [BUILD_FOLDER]     (build-windows by default)
# Installs what is missing (MinGW-w64, Wine, Debian's GoogleTest source and the
# rest of the Linux test packages), cross-builds with cmake/mingw-w64.cmake,
# runs the unit tests and the end-to-end tests (pipe, whole program, bad input,
# the console in tmux) under Wine, and makes the zip for Windows users,
# BUILD_FOLDER/radix-<version>-windows.zip, which it tries as a user would.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-windows}
start=$(date +%s)

tools/install-packages.sh --tests --windows

cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" --parallel "$(nproc)"

# One Wine server for the whole run, in the build's own Wine folder: without
# it every test would wait for one to start. It is ended however the run ends.
export WINEPREFIX="$(cd "$build" && pwd)/wine-prefix" WINEDEBUG=-all
wineserver -p
trap 'wineserver -k || true' EXIT
# The first program under a new server starts Wine's own services, which keep
# its output open; started here, they hold no test's output.
"$build/wine-run" "$build/radix.exe" --version < /dev/null > /dev/null 2>&1
# Under a full load Wine now and then ends a piped input early (seen once in
# the 1,000 piped cases of the bad-input table, never on Linux and never on
# the rerun): a test that fails is run once more, and must pass then.
ctest --test-dir "$build" --parallel "$(nproc)" --output-on-failure --repeat until-pass:2

(cd "$build" && cpack)
# The zip as a user gets it: unpacked into a folder of a Russian name, run from another.
bash tests/e2e/windows_zip_test.sh "$build"/radix-*-windows.zip "$build/wine-run"
echo "radix.exe built and tested under Wine in $(( $(date +%s) - start )) s:" "$build"/radix-*-windows.zip
