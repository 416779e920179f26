# Shared by the end-to-end tests of the built program. Each test runs in a
# fresh temporary directory; RADIX is the program under test.
set -u
RADIX=$(realpath "$1")
WORK=$(mktemp -d)
trap 'cleanup' EXIT
failures=0

cleanup() {
  [ -n "${TMUX_SOCKET:-}" ] && tmux -L "$TMUX_SOCKET" kill-server 2>/dev/null
  rm -rf "$WORK"
}

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

expect_eq() {  # what, expected, actual
  [ "$2" == "$3" ] || fail "$1: expected [$2], got [$3]"
}

expect_contains() {  # what, needle, haystack
  [[ "$3" == *"$2"* ]] || fail "$1: [$2] not found in [$3]"
}

finish() {
  [ "$failures" -eq 0 ] && echo "all passed"
  exit $((failures > 0))
}
