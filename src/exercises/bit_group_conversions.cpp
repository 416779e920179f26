/*
 * Binds four conversions to one request type: the functions for asking and parsing differ only in
 * the group base and direction they fill in, and Solve picks its solver by that direction. The
 * number is read in the base it starts from, 2 or the group base, so it must agree with
 * from_binary. Drawing returns a single word of that same base.
 */
#include "exercises/bit_group_conversions.h"

#include "core/bit_groups.h"
#include "ui/prompts.h"
#include "ui/word_arguments.h"

namespace radix {

namespace {

BitGroupRequest Ask(Session& session, int group_base, bool from_binary) {
  return {group_base, from_binary, AskNumber(session, Ordinal::kAny, from_binary ? 2 : group_base)};
}

BitGroupRequest Parse(Arguments arguments, int group_base, bool from_binary) {
  return {group_base, from_binary, NumeralArgument("число", arguments[0], from_binary ? 2 : group_base)};
}

}  // namespace

BitGroupRequest AskBinaryToOctal(Session& session, const Choices&) { return Ask(session, 8, true); }
BitGroupRequest AskBinaryToHex(Session& session, const Choices&) { return Ask(session, 16, true); }
BitGroupRequest AskOctalToBinary(Session& session, const Choices&) { return Ask(session, 8, false); }
BitGroupRequest AskHexToBinary(Session& session, const Choices&) { return Ask(session, 16, false); }
BitGroupRequest ParseBinaryToOctal(Arguments arguments, const Choices&) { return Parse(arguments, 8, true); }
BitGroupRequest ParseBinaryToHex(Arguments arguments, const Choices&) { return Parse(arguments, 16, true); }
BitGroupRequest ParseOctalToBinary(Arguments arguments, const Choices&) { return Parse(arguments, 8, false); }
BitGroupRequest ParseHexToBinary(Arguments arguments, const Choices&) { return Parse(arguments, 16, false); }

Outcome Solve(const BitGroupRequest& request, TextSink& report, TextSink&) {
  // Both solvers take the same arguments, so one call serves either direction; neither gives a
  // check, hence kDone.
  const auto solve = request.from_binary ? SolveBinaryToOctalHex : SolveOctalHexToBinary;
  solve(request.group_base, request.number.text, request.number.numeral, report);
  return Outcome::kDone;
}

namespace {

// Two or three digits of the group base before the point, one to four bits after it.
std::string DrawBinary(RandomDraw& draw, int group_base) {
  // For base 8 this is 8 to 511, which is 10 to 777 in octal.
  const int whole = draw.Between(group_base, group_base * group_base * group_base - 1);
  const int bits = draw.Between(1, 4);
  // An odd value makes the last bit 1, so the fraction never ends in a 0. With 3 bits it is 1, 3,
  // 5 or 7.
  const int fraction = 2 * draw.Between(0, (1 << (bits - 1)) - 1) + 1;
  const std::string fraction_digits = WholeNumeral(2, fraction);
  // Leading zeros are lost in the numeral and put back here: 3 in 3 bits is 11, written as 011.
  return WholeNumeral(2, whole) + "." + std::string(bits - fraction_digits.size(), '0') + fraction_digits;
}

std::string DrawOfGroupBase(RandomDraw& draw, int group_base) {
  return DrawNumeral(draw, group_base, draw.Between(2, 3), draw.Between(1, 2));
}

}  // namespace

DrawnWords DrawBinaryToOctal(RandomDraw& draw, const DrawChoices&) { return {DrawBinary(draw, 8)}; }
DrawnWords DrawBinaryToHex(RandomDraw& draw, const DrawChoices&) { return {DrawBinary(draw, 16)}; }
DrawnWords DrawOctalToBinary(RandomDraw& draw, const DrawChoices&) { return {DrawOfGroupBase(draw, 8)}; }
DrawnWords DrawHexToBinary(RandomDraw& draw, const DrawChoices&) { return {DrawOfGroupBase(draw, 16)}; }

}  // namespace radix
