#include "exercises/decode_codes.h"

#include "core/base_names.h"
#include "core/code_pages.h"
#include "core/text_coding.h"
#include "exercises/coding_base.h"
#include "exercises/phrases.h"
#include "exercises/task_sentences.h"
#include "ui/messages.h"
#include "ui/prompts.h"
#include "ui/session.h"
#include "ui/word_arguments.h"

namespace radix {

namespace {

// Whether the code ends the list: it rounds to zero.
bool EndsList(int base, const std::string& code) { return RoundedCode(base, code) == 0; }

// The codes up to the first one that ends the list; a code after that one is
// refused, and so is a code that no table holds.
std::vector<std::string> CodeArguments(int base, Arguments arguments) {
  std::vector<std::string> codes;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string name = "код " + std::to_string(i + 1);
    const TypedNumber typed = NumeralArgument(name, arguments[i], base);
    if (const std::string refusal = CodeRangeRefusal(base, typed); !refusal.empty()) {
      RefuseArgument(name, arguments[i], refusal);
    }
    const std::string& numeral = typed.numeral;
    if (i + 1 < arguments.size() && EndsList(base, numeral)) {
      throw BadInput{"код " + std::to_string(i + 2) + " «" + arguments[i + 1] + "»: стоит после кода " +
                     std::to_string(i + 1) + ", равного нулю, которым кончается список"};
    }
    codes.push_back(numeral);
  }
  return codes;
}

// A code, asked again while no table holds it.
std::string AskCode(Session& session, int base) {
  for (;;) {
    const TypedNumber code = AskNumber(session, Ordinal::kAny, base);
    const std::string refusal = CodeRangeRefusal(base, code);
    if (refusal.empty()) return code.numeral;
    ShowError(session, ScreenText(refusal));
  }
}

}  // namespace

DecodingRequest AskDecoding(Session& session, const Choices& choices) {
  DecodingRequest request{choices.table, AskCodingBase(session), {}, choices.precision};
  Console& con = session.console;
  con.Write(ScreenText("Вводите коды символов по одному ("));
  con.SetColor(session.settings.info_color);
  con.Write(ScreenText("0 для конца"));
  con.SetColor(session.settings.main_color);
  con.WriteLine("): ");
  do {
    request.codes.push_back(AskCode(session, request.base));
  } while (!EndsList(request.base, request.codes.back()));
  con.SetColor(session.settings.main_color);
  con.WriteLine();
  return request;
}

DecodingRequest ParseDecoding(Arguments arguments, const Choices& choices) {
  // Needs at least two words, the table and the base; the codes start at the third. The table is
  // read first, so its refusal comes before one about the base.
  const CodeTable table = TableArgument(arguments[0]);
  const int base = BaseArgument("основание", arguments[1]);
  return {table, base, CodeArguments(base, arguments.subspan(2)), choices.precision};
}

Solved Solve(const DecodingRequest& request, TextSink& report, TextSink& scratch) {
  const WrittenAnswer written =
      SolveDecoding(request.table, request.base, request.codes, request.precision, report, scratch);
  return {Outcome::kDone, AnswerOf(kTextAnswer, request.base, written)};
}

DrawnWords DrawDecoding(RandomDraw& draw, const Choices& choices) {
  const std::string phrase = DrawText(draw);
  DrawnWords codes;
  for (size_t at = 0; at < phrase.size();) {
    const int code = CodeInTable(choices.table, DecodeUtf8(phrase, at));
    codes.push_back(ByteWide(choices.base, WholeNumeral(choices.base, code)));
  }
  return codes;
}

namespace {

std::string DecodingSentence(const Choices& choices, const DrawnWords& drawn) {
  std::string codes;
  for (const std::string& code : drawn) codes += (codes.empty() ? "" : " ") + code;
  return "Декодируйте текст, записанный кодами таблицы " + TableWords(choices.table) + " " +
         BaseWords(choices.base, BaseForm::kIn) + ": " + codes + CodeWidthWords(choices.base) + ".";
}

}  // namespace

namespace {

constexpr Slot kDecodingSlots[] = {Slot::kTable, Slot::kBase};
constexpr MenuItem kDecodingItems[] = {
    {3, 3, "   Декодирование по DOS'овской ASCII", CompletionKind::kDecoding, {}},
    {3, 4, "   Декодирование по Windows'овской ASCII", CompletionKind::kDecoding, {.table = CodeTable::kWindows}},
    {3, 6, "   Декодирование по таблице КОИ-8R", CompletionKind::kDecoding, {.table = CodeTable::kKoi8}}};

}  // namespace

const ExerciseKind kDecodingKind{
    .word = "decode",
    .arguments = "dos|windows|koi8 BASE CODE...",
    .example = "decode windows 16 CF F0 E8 0",
    .argument_count = 3,
    .more_allowed = true,
    .text_argument = 0,
    .slots = kDecodingSlots,
    .optional_word = nullptr,
    .kind_example = "decode:dos:16",
    .says_precision = true,
    .answer_form = &kTextAnswer,
    .answer_base = 0,
    .menu_items = kDecodingItems,
    .choose = nullptr,
    .ask = [](Session& session, const Choices& choices) { return Ready(AskDecoding(session, choices)); },
    .parse = [](Arguments arguments, const Choices& choices) { return Ready(ParseDecoding(arguments, choices)); },
    .draw = DrawDecoding,
    .sentence = DecodingSentence,
};
}  // namespace radix
