#!/usr/bin/env bash
# Start to exit through the pipe beside bc -q and /bin/true, interleaved over
# many rounds (bench/start_times.py).
#
#   bench/startup_time.sh build/radix [OTHER_RADIX ...]     (--rounds N first to change 500)
exec python3 "$(dirname "$0")/start_times.py" "$@"
