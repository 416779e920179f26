# Shared by the end-to-end tests of the built program. Each test runs in a
# fresh temporary directory; RADIX is the program under test.
set -u
RADIX=$(realpath "$1")
E2E_DIR=$(realpath "$(dirname "${BASH_SOURCE[0]}")")
WORK=$(mktemp -d)
# How long an end after a signal may take, as seen from outside: the program
# cuts its own end short at 50 ms; a build with the sanitizers runs slower and
# .ci/run gives it more (RADIX_ENDING_MS).
ENDING_MS=${RADIX_ENDING_MS:-100}
trap 'cleanup' EXIT
trap 'exit 130' INT; trap 'exit 143' TERM; trap 'exit 129' HUP
failures=0

# A long suite is cut into parts that run side by side, each a test of its
# own: a part is the block after `if part NAME; then`, and the third word
# names the one part to run (none: every part runs, one after another).
PART=${3:-}
parts_run=0
part() {
  [ -z "$PART" ] || [ "$PART" == "$1" ] || return 1
  parts_run=$((parts_run + 1))
}

cleanup() {
  if [ -n "${TMUX_SOCKET:-}" ]; then
    tmux -L "$TMUX_SOCKET" kill-server 2>/dev/null
    rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$TMUX_SOCKET"   # the server's socket file
  fi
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

# Every report file given is CP1251 text with CR LF line ends and says what a
# page must say (check_reports.sh, check_pages.py).
expect_text_reports() {  # what, report files
  local what=$1 faults
  shift
  faults=$("$E2E_DIR/check_reports.sh" "$@") || fail "$what: $faults"
}

# What the tests ask of a pipe or a terminal (tests/e2e/queue_probe.cpp).
PROBE=${2:+$(realpath "$2")}
need_probe() {
  [ -n "$PROBE" ] || { echo "skipped: no queue_probe given"; exit 77; }
}

# Waits until the program has shown its screen with TEXT in the file that
# takes its output: it then waits for a key.
wait_shown() {  # output file, text
  local file=$1 text=$2
  for _ in $(seq 100); do
    grep -qF -- "$text" "$file" 2> /dev/null && return 0
    sleep 0.05
  done
  fail "the program did not show [$text]"
}

# Waits until the pipe FIFO, which no one reads, is full: its writer cannot
# go on and is blocked in its write. The kernel fills a pipe by pages and
# starts a new page for a write that does not fit in the last one, so a full
# pipe may hold well below its size: full is more than half of it, unchanged
# over three looks.
wait_pipe_full() {  # fifo
  local capacity queued last="" same=0
  capacity=$("$PROBE" capacity "$1")
  for _ in $(seq 100); do
    queued=$("$PROBE" queued "$1")
    if [ "$queued" -gt $((capacity / 2)) ] && [ "$queued" == "$last" ]; then
      same=$((same + 1))
      [ "$same" -ge 2 ] && return 0
    else
      same=0
    fi
    last=$queued
    sleep 0.05
  done
  fail "the pipe $1 holds $queued of $capacity bytes: its writer is not blocked"
}

# Waits until the program has taken every key sent to the terminal TTY.
wait_keys_taken() {  # tty
  for _ in $(seq 100); do
    [ "$("$PROBE" queued "$1")" == 0 ] && return 0
    sleep 0.05
  done
  fail "the program did not take the keys sent to $1"
}

finish() {
  [ -z "$PART" ] || [ "$parts_run" -gt 0 ] || fail "this suite has no part named [$PART]"
  [ "$failures" -eq 0 ] && echo "all passed"
  exit $((failures > 0))
}

# Runs the program by a path of this test's own (a link to it), so that a
# signal that another test sends to the program by its path never reaches it.
use_own_program_path() {
  mkdir -p "$WORK/bin" && ln -s "$RADIX" "$WORK/bin/radix" && RADIX="$WORK/bin/radix"
}

# --- A real 80 x 25 terminal: a private tmux server (never the default one)
# with one window running a plain shell in WORK.
tm() { tmux -L "$TMUX_SOCKET" "$@"; }
screen() { tm capture-pane -p -t e2e; }
screen_row() { screen | sed -n "$1p"; }

start_terminal() {  # name of the test
  command -v tmux > /dev/null || { echo "tmux is not installed"; exit 77; }
  TMUX_SOCKET="radix-$1-$$"
  tm new-session -d -s e2e -x 80 -y 25 "bash --norc --noprofile"
  tm send-keys -t e2e "cd '$WORK' && PS1='$ ' && clear" Enter
  wait_until "the shell" '[ "$(screen_row 1)" == "$" ]'
}

wait_until() {  # what, condition: polled for up to five seconds
  for _ in $(seq 100); do
    eval "$2" && return 0
    sleep 0.05
  done
  fail "waited for $1; the screen was:"; screen
  return 1
}

wait_for() { local needle=$1; wait_until "[$needle]" 'screen | grep -qF -- "$needle"'; }
wait_row() {  # row, its whole text
  local row=$1 text=$2
  wait_until "row $row to read [$text]" '[ "$(screen_row "$row")" == "$text" ]'
}

# Starts the program in the window; "code=N" follows when it ends.
# The window is cleared first, so that nothing of an earlier run is taken for it.
start_program() {
  tm send-keys -t e2e clear Enter
  wait_until "a cleared window" '[ "$(screen)" == "\$" ]'
  tm send-keys -t e2e "'$RADIX'; echo \"code=\$?\"" Enter
}

# Sends keys: a word beginning with "@" is a tmux key name (@Down, @Escape),
# any other word is typed as it stands and ended with Enter.
send_keys() {
  local word
  for word in "$@"; do
    if [ "${word:0:1}" == "@" ]; then
      tm send-keys -t e2e "${word:1}"
    else
      tm send-keys -t e2e -l -- "$word"
      tm send-keys -t e2e Enter
    fi
  done
}

# The line number $2 of report file $1, as UTF-8.
report_line() { iconv -f cp1251 -t utf-8 "$1" | sed -n "$2p" | tr -d '\r'; }
