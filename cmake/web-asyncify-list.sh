#!/bin/sh
# Writes the list of the functions that Asyncify leaves as compiled (see
# cmake/web.cmake): the libraries' own (std::, boost::), and every function of
# the worked steps (the radix_core library, src/core/), which computes and
# writes to text sinks and never waits for a key. The names are those that nm
# gives the library's objects, demangled as the linker names the functions.
# A name with * (a pointer) would be a pattern that could match the functions
# of other layers, and an operator with < or > in its name would read to
# Asyncify as an unclosed bracket: those stay as they are. The patterns of
# the file NEVER_WAITING (the page's task form and what it calls) are added.
#   web-asyncify-list.sh NM LIBRARY NEVER_WAITING LIST
set -eu
nm=$1 library=$2 never_waiting=$3 list=$4
{
  printf 'std::*\nboost::*\n'
  grep -v "^#" "$never_waiting"
  "$nm" --defined-only --demangle "$library" 2> /dev/null |
    sed -n 's/^-* [TtWw] \(radix::.*\)$/\1/p' | grep -v -e 'operator[<>]' -e '[*]' | LC_ALL=C sort -u
} > "$list.new"
mv "$list.new" "$list"
