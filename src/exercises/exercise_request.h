// What a face settles before an exercise asks, parses or draws its numbers:
// the precision, and the choices that a menu item, the words of a kind of
// task or the command line's --direct fix.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/machine_codes.h"
#include "core/real.h"
#include "core/text_coding.h"

namespace radix {

struct Choices {
  int precision = kDefaultPrecision;  // the setting, or --precision
  int base = 10;                      // of a kind of task that names its base
  bool periodic = false;              // a conversion to the base whose fraction does not end
  bool direct = false;                // the arithmetic on numerals of the base, not by way of decimal
  CodeTable table = CodeTable::kDos;
  BinaryCodeKind code_kind = BinaryCodeKind::kDirect;
};

// The words after the exercise's command word.
using Arguments = std::span<const std::string>;

// The words of a task that an exercise's Draw gives: those that its Parse
// takes after the words of the kind's choices (the numbers, or the text).
using DrawnWords = std::vector<std::string>;

}  // namespace radix
