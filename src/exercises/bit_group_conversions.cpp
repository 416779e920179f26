#include "exercises/bit_group_conversions.h"

#include "core/bit_groups.h"
#include "exercises/task_sentences.h"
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

Solved Solve(const BitGroupRequest& request, TextSink& report, TextSink&) {
  const auto solve = request.from_binary ? SolveBinaryToOctalHex : SolveOctalHexToBinary;
  const WrittenAnswer written = solve(request.group_base, request.number.text, request.number.numeral, report);
  return {Outcome::kDone, AnswerOf(kNumberAnswer, request.from_binary ? request.group_base : 2, written)};
}

namespace {

// Three groups of bits before the point and two after it, the first and the
// last group full: 8 and 4 bits for octal, 10 and 6 for hexadecimal.
std::string DrawBinary(RandomDraw& draw, int group_base) {
  return group_base == 8 ? DrawNumeral(draw, 2, 8, 4) : DrawNumeral(draw, 2, 10, 6);
}

// Three digits of the group base before the point and two after it.
std::string DrawOfGroupBase(RandomDraw& draw, int group_base) { return DrawNumeral(draw, group_base, 3, 2); }

}  // namespace

DrawnWords DrawBinaryToOctal(RandomDraw& draw, const Choices&) { return {DrawBinary(draw, 8)}; }
DrawnWords DrawBinaryToHex(RandomDraw& draw, const Choices&) { return {DrawBinary(draw, 16)}; }
DrawnWords DrawOctalToBinary(RandomDraw& draw, const Choices&) { return {DrawOfGroupBase(draw, 8)}; }
DrawnWords DrawHexToBinary(RandomDraw& draw, const Choices&) { return {DrawOfGroupBase(draw, 16)}; }

namespace {

template <int kFrom, int kTo>
std::string BitGroupSentence(const Choices& choices, const DrawnWords& drawn) {
  return ConversionSentence(drawn[0], kFrom, kTo, choices.precision);
}

constexpr MenuItem kBinaryToOctalItems[] = {
    {1, 4, "   Перевод чисел из двоичной системы счисления в восьмеричную", CompletionKind::kConversion, {}}};
constexpr MenuItem kBinaryToHexItems[] = {
    {1, 3, "   Перевод чисел из двоичной системы счисления в шестнадцатеричную", CompletionKind::kConversion, {}}};
constexpr MenuItem kOctalToBinaryItems[] = {
    {1, 6, "   Перевод чисел из восьмеричной системы счисления в двоичную", CompletionKind::kConversion, {}}};
constexpr MenuItem kHexToBinaryItems[] = {
    {1, 5, "   Перевод чисел из шестнадцатеричной системы счисления в двоичную", CompletionKind::kConversion, {}}};

}  // namespace

const ExerciseKind kBinaryToOctalKind{
    .word = "bin-to-oct",
    .arguments = "NUMERAL",
    .example = "bin-to-oct -1101.01",
    .argument_count = 1,
    .more_allowed = false,
    .text_argument = 0,
    .slots = {},
    .optional_word = nullptr,
    .kind_example = "bin-to-oct",
    .says_precision = true,
    .answer_form = &kNumberAnswer,
    .answer_base = 8,
    .menu_items = kBinaryToOctalItems,
    .choose = nullptr,
    .ask = [](Session& session, const Choices& choices) { return Ready(AskBinaryToOctal(session, choices)); },
    .parse = [](Arguments arguments, const Choices& choices) { return Ready(ParseBinaryToOctal(arguments, choices)); },
    .draw = DrawBinaryToOctal,
    .sentence = BitGroupSentence<2, 8>,
};

const ExerciseKind kBinaryToHexKind{
    .word = "bin-to-hex",
    .arguments = "NUMERAL",
    .example = "bin-to-hex -1101.01",
    .argument_count = 1,
    .more_allowed = false,
    .text_argument = 0,
    .slots = {},
    .optional_word = nullptr,
    .kind_example = "bin-to-hex",
    .says_precision = true,
    .answer_form = &kNumberAnswer,
    .answer_base = 16,
    .menu_items = kBinaryToHexItems,
    .choose = nullptr,
    .ask = [](Session& session, const Choices& choices) { return Ready(AskBinaryToHex(session, choices)); },
    .parse = [](Arguments arguments, const Choices& choices) { return Ready(ParseBinaryToHex(arguments, choices)); },
    .draw = DrawBinaryToHex,
    .sentence = BitGroupSentence<2, 16>,
};

const ExerciseKind kOctalToBinaryKind{
    .word = "oct-to-bin",
    .arguments = "NUMERAL",
    .example = "oct-to-bin 17.4",
    .argument_count = 1,
    .more_allowed = false,
    .text_argument = 0,
    .slots = {},
    .optional_word = nullptr,
    .kind_example = "oct-to-bin",
    .says_precision = true,
    .answer_form = &kNumberAnswer,
    .answer_base = 2,
    .menu_items = kOctalToBinaryItems,
    .choose = nullptr,
    .ask = [](Session& session, const Choices& choices) { return Ready(AskOctalToBinary(session, choices)); },
    .parse = [](Arguments arguments, const Choices& choices) { return Ready(ParseOctalToBinary(arguments, choices)); },
    .draw = DrawOctalToBinary,
    .sentence = BitGroupSentence<8, 2>,
};

const ExerciseKind kHexToBinaryKind{
    .word = "hex-to-bin",
    .arguments = "NUMERAL",
    .example = "hex-to-bin -A.8",
    .argument_count = 1,
    .more_allowed = false,
    .text_argument = 0,
    .slots = {},
    .optional_word = nullptr,
    .kind_example = "hex-to-bin",
    .says_precision = true,
    .answer_form = &kNumberAnswer,
    .answer_base = 2,
    .menu_items = kHexToBinaryItems,
    .choose = nullptr,
    .ask = [](Session& session, const Choices& choices) { return Ready(AskHexToBinary(session, choices)); },
    .parse = [](Arguments arguments, const Choices& choices) { return Ready(ParseHexToBinary(arguments, choices)); },
    .draw = DrawHexToBinary,
    .sentence = BitGroupSentence<16, 2>,
};

}  // namespace radix
