// What every exercise's definition is made of. An exercise has a request type
// (what it needs: the base, the numbers as typed, the table...), Ask, which
// fills it through the prompts, Parse, which fills it from words (the command
// line and the task files; a refused word throws BadInput), and Solve, which
// writes the report through the core's solver. The row of the exercise table
// names them for every face.
#pragma once

#include <span>
#include <string>

#include "core/machine_codes.h"
#include "core/text_coding.h"

namespace radix {

// What a face settles before the exercise asks or parses: the working
// precision, and the choices that a menu item fixes (or the command line gives
// as --direct and as words).
struct Choices {
  int precision = 3;
  bool direct = false;  // the arithmetic on numerals of the base, not by way of decimal
  CodeTable table = CodeTable::kDos;
  BinaryCodeKind code_kind = BinaryCodeKind::kDirect;
};

// The words after the exercise's command word.
using Arguments = std::span<const std::string>;

}  // namespace radix
