#!/bin/sh
# Builds the libFuzzer targets and runs each for the given number of seconds.
#
#   fuzz/run.sh SECONDS [TARGET...]      targets: digit_strings whole_number
#                                        decimal number_input settings help
#                                        (default: all)
#   FUZZ_BUILD=dir   the build folder (default build-fuzz in the source tree)
#   FUZZ_SKIP_BUILD=1  use the targets already built (to run two scripts at once)
#
# Each target starts from its seeds in fuzz/corpus/<target>/ and keeps what it
# finds in <build>/corpus/<target>/; a crash is saved as
# <build>/artifacts/<target>-crash-..., the log as <build>/logs/<target>.log.
# The script ends non-zero when a target found a fault.
set -eu

seconds=${1:?usage: fuzz/run.sh SECONDS [TARGET...]}
shift
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD:-$root/build-fuzz}
targets=${*:-digit_strings whole_number decimal number_input settings help}

if [ -z "${FUZZ_SKIP_BUILD:-}" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DRADIX_FUZZ=ON >/dev/null
  for target in $targets; do
    cmake --build "$build" --target "${target}_fuzzer"
  done
fi

# The longest input that makes sense: two operands of 255 characters, a typed
# word, a config.ini, a help file with a few keys.
max_len() {
  case $1 in
    digit_strings) echo 520 ;;
    whole_number | decimal) echo 300 ;;
    number_input) echo 2048 ;;
    settings) echo 1024 ;;
    *) echo 8192 ;;
  esac
}

status=0
mkdir -p "$build/artifacts" "$build/logs"
for target in $targets; do
  mkdir -p "$build/corpus/$target"
  log=$build/logs/$target.log
  echo "== $target: $seconds s"
  if "$build/${target}_fuzzer" -max_total_time="$seconds" -max_len="$(max_len "$target")" \
      -timeout=10 -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" \
      "$build/corpus/$target" "$root/fuzz/corpus/$target" >"$log" 2>&1; then
    grep -E '^Done|stat::number_of_executed_units' "$log" || true
  else
    status=1
    echo "!! $target found a fault; see $log"
    grep -E 'ERROR|property broken|Test unit written' "$log" || true
  fi
done
exit $status
