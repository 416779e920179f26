#!/bin/sh
# Installs the Debian packages that building Radix needs and that are missing;
# with --tests, also those the tests need; with --windows, also those of the
# cross build of radix.exe and of its tests under Wine (tools/windows-build.sh);
# with --web, also those of the browser build and its tests in headless
# Chromium (tools/web-build.sh).
# Nothing is done when all are there.
#   tools/install-packages.sh [--tests] [--windows] [--web]
# apt-get runs as root: directly for root, through sudo for anyone else. Where
# there is no sudo, the script prints the apt-get command to run and stops.
set -eu

build_packages="cmake ninja-build g++ libncurses-dev libboost-dev"
test_packages="libgtest-dev tmux procps python3 chromium poppler-utils"

windows_packages="g++-mingw-w64-x86-64-posix wine wine64 googletest"
web_packages="emscripten node-acorn chromium fonts-dejavu-core python3-fonttools python3-brotli"

packages=$build_packages
for option in "$@"; do
  case "$option" in
    --tests) packages="$packages $test_packages" ;;
    --windows) packages="$packages $windows_packages" ;;
    --web) packages="$packages $web_packages" ;;
    *) echo "Использование: $0 [--tests] [--windows] [--web]" >&2; exit 2 ;;
  esac
done

if ! command -v dpkg-query > /dev/null; then
  echo "Это не Debian и не Ubuntu: установите сами $packages" >&2
  exit 0
fi

missing=""
for package in $packages; do
  dpkg-query -W -f='${Status}' "$package" 2> /dev/null | grep -q "install ok installed" ||
    missing="$missing $package"
done
[ -z "$missing" ] && exit 0

echo "Не хватает пакетов:$missing"
if [ "$(id -u)" -eq 0 ]; then
  as_root=""
elif command -v sudo > /dev/null; then
  as_root="sudo"
else
  echo "Установите их от имени root и запустите команду снова:" >&2
  echo "  apt-get update && apt-get install -y$missing" >&2
  exit 1
fi
echo "Устанавливаю их (apt-get install${missing})..."
$as_root apt-get update -qq
# shellcheck disable=SC2086
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
