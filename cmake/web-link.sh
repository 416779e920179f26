#!/bin/sh
# Runs the link of radix.html and passes on what it says, but for Asyncify's
# note on each function of the list it leaves as compiled that the linker
# has inlined everywhere (a list made from the library's objects names them
# all). The link's exit status is kept.
#   web-link.sh COMMAND...
status_file=$(mktemp)
{ "$@" 2>&1; echo $? > "$status_file"; } | grep -v 'Asyncify removelist contained a non-existing function name'
status=$(cat "$status_file")
rm -f "$status_file"
exit "$status"
