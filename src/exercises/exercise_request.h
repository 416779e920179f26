// What a face settles before an exercise asks, parses or draws its numbers:
// the precision, and the choices that a menu item, the words of a kind of
// task or the command line's --direct fix.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/compare_across_bases.h"
#include "core/machine_codes.h"
#include "core/real.h"
#include "core/text_coding.h"
#include "core/text_size.h"

namespace radix {

struct Choices {
  int precision = kDefaultPrecision;  // the setting, or --precision
  int base = 10;                      // of a kind of task that names its base
  bool periodic = false;              // a conversion to the base whose fraction does not end
  bool direct = false;                // the arithmetic on numerals of the base, not by way of decimal
  CodeTable table = CodeTable::kDos;
  BinaryCodeKind code_kind = BinaryCodeKind::kDirect;
  int count = 2;  // how many numbers a task across bases gives
  Extreme extreme = Extreme::kLargest;
  TextEncoding encoding = TextEncoding::kUtf8;
  // Set by the kinds' own options (--to, --inclusive, --bits), or by the
  // words of a kind of task and the menus.
  std::optional<int> to_base = std::nullopt;  // the base a sum is asked in besides decimal
  bool inclusive = false;                     // the ends of a count counted too
  bool in_bits = false;                       // a difference of sizes given in bits
};

// The words after the exercise's command word.
using Arguments = std::span<const std::string>;

// The words of a task that an exercise's Draw gives: those that its Parse
// takes after the words of the kind's choices (the numbers, or the text).
using DrawnWords = std::vector<std::string>;

}  // namespace radix
