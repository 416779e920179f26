#include "exercises/encode_text.h"

#include <optional>

#include "core/base_names.h"
#include "core/character_names.h"
#include "core/code_pages.h"
#include "core/text_coding.h"
#include "exercises/coding_base.h"
#include "exercises/phrases.h"
#include "exercises/task_sentences.h"
#include "exercises/text_prompt.h"
#include "ui/prompts.h"
#include "ui/session.h"
#include "ui/word_arguments.h"

namespace radix {

namespace {

// "ОШИБКА, у символа « нет кода в таблице DOS", the character by its number
// where the console cannot draw it.
void RefuseCharacter(Session& session, char32_t ch, CodeTable table) {
  Console& con = session.console;
  con.SetColor(session.settings.error_color);
  con.WriteAnyText(NoCodeRefusal(con.Draws(ch) ? EncodeUtf8(ch) : UnicodeNumber(ch), table));
  con.WriteLine();
  con.SetColor(session.settings.main_color);
}

// The typed text; nothing when the table lacks one of its characters, whose
// refusal is then on the screen.
std::optional<std::u32string> ReadText(Session& session, CodeTable table) {
  std::u32string text = ReadTypedText(session);
  for (char32_t ch : text) {
    if (CodeInTable(table, ch) < 0) {
      RefuseCharacter(session, ch, table);
      return std::nullopt;
    }
  }
  return text;
}

}  // namespace

EncodingRequest AskEncoding(Session& session, const Choices& choices) {
  EncodingRequest request{choices.table, AskCodingBase(session), U"", choices.precision};
  std::optional<std::u32string> text = ReadText(session, request.table);
  while (!text) text = ReadText(session, request.table);
  request.text = std::move(*text);
  return request;
}

EncodingRequest ParseEncoding(Arguments arguments, const Choices& choices) {
  const CodeTable table = TableArgument(arguments[0]);
  const int base = BaseArgument("основание", arguments[1]);
  const std::u32string text = TextArgument("текст", arguments[2]);
  for (char32_t ch : text) {
    if (CodeInTable(table, ch) < 0) RefuseArgument("текст", arguments[2], NoCodeRefusal(EncodeUtf8(ch), table));
  }
  return {table, base, text, choices.precision};
}

Solved Solve(const EncodingRequest& request, TextSink& report, TextSink& scratch) {
  const WrittenAnswer written =
      SolveEncoding(request.table, request.base, request.text, request.precision, report, scratch);
  return {Outcome::kDone, AnswerOf(kCodesAnswer, request.base, written)};
}

DrawnWords DrawEncoding(RandomDraw& draw, const Choices&) { return {draw.Pick(Phrases())}; }

namespace {

std::string EncodingSentence(const Choices& choices, const DrawnWords& drawn) {
  return "Закодируйте текст «" + drawn[0] + "» кодами таблицы " + TableWords(choices.table) + " " +
         BaseWords(choices.base, BaseForm::kIn) + CodeWidthWords(choices.base) + ".";
}

}  // namespace

namespace {

constexpr Slot kEncodingSlots[] = {Slot::kTable, Slot::kBase};
constexpr MenuItem kEncodingItems[] = {
    {3, 1, "   Кодирование по DOS'овской ASCII", CompletionKind::kEncoding, {}},
    {3, 2, "   Кодирование по Windows'овской ASCII", CompletionKind::kEncoding, {.table = CodeTable::kWindows}},
    {3, 5, "   Кодирование по таблице КОИ-8R", CompletionKind::kEncoding, {.table = CodeTable::kKoi8}}};

}  // namespace

const ExerciseKind kEncodingKind{
    .word = "encode",
    .arguments = "dos|windows|koi8 BASE TEXT",
    .example = "encode dos 16 \"Привет, мир\"",
    .argument_count = 3,
    .more_allowed = false,
    .text_argument = 3,
    .slots = kEncodingSlots,
    .optional_word = nullptr,
    .kind_example = "encode:windows:16",
    .says_precision = false,
    .answer_form = &kCodesAnswer,
    .answer_base = 0,
    .menu_items = kEncodingItems,
    .choose = nullptr,
    .ask = [](Session& session, const Choices& choices) { return Ready(AskEncoding(session, choices)); },
    .parse = [](Arguments arguments, const Choices& choices) { return Ready(ParseEncoding(arguments, choices)); },
    .draw = DrawEncoding,
    .sentence = EncodingSentence,
};
}  // namespace radix
