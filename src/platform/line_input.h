// Typed lines with echo, written once on top of ReadKey and Write for every console.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace radix {

class Console;

// Reads a line typed with echo, ended by Enter (the cursor goes to the next line).
// Backspace edits; at most 255 characters are kept; other control keys,
// extended keys and characters that CP866 lacks are not added. Ctrl+C ends the program (exit code 130).
std::string ReadLineWithEcho(Console& console);

// The same, but Esc leaves the line at once: nothing is given, and what was
// typed on it is dropped.
std::optional<std::string> ReadLineOrEsc(Console& console);

// The first word of a line, "" when it holds only blanks.
std::string_view FirstWord(std::string_view line);

// Reads lines until one holds a word (blank lines are skipped, the cursor
// waiting on the next line) and gives its first word; the rest of that line is dropped.
std::string ReadFirstWord(Console& console);

// A whole number: an optional "+" or "-", then decimal digits, or "$" and
// hexadecimal digits in either case; the whole word must be such a number.
// False when it is not, or when it does not fit in 64 bits.
bool ParseWholeNumber(std::string_view word, long long& value);

}  // namespace radix
