#!/usr/bin/env bash
# The key streams with which the end-to-end suite takes every exercise through
# the menus (tests/e2e/solve_test.sh, its same_as_menus lines), printed as
# NUL-separated pairs: what the case is, the keys as the pipe console reads them.
set -euo pipefail
suite=$(dirname "$0")/../e2e/solve_test.sh
DOWN=$'\033[B'
eval "$(sed -n '/^menu_keys() {/,/^}/p' "$suite")"
same_as_menus() {
  printf '%s\0%s\0' "$1" "$(menu_keys "$2" "$3")$4"$'\033'
}
eval "$(grep '^same_as_menus ' "$suite")"
