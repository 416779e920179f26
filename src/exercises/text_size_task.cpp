#include "exercises/text_size_task.h"

#include <optional>

#include "exercises/answer_capture.h"
#include "exercises/phrases.h"
#include "exercises/text_encodings.h"
#include "exercises/text_prompt.h"
#include "ui/word_arguments.h"

namespace radix {

TextSizeTaskRequest AskTextSizeTask(Session& session, const Choices& choices) {
  for (;;) {
    std::u32string text = ReadTypedText(session);
    const std::optional<char32_t> lacking = CharacterNotEncoded(choices.encoding, text);
    if (!lacking) return {choices.encoding, std::move(text)};
    ShowNotEncoded(session, choices.encoding, *lacking);
  }
}

TextSizeTaskRequest ParseTextSizeTask(Arguments arguments, const Choices&) {
  const TextEncoding encoding = EncodingArgument(arguments[0], false);
  std::u32string text = TextArgument("текст", arguments[1]);
  if (const std::optional<char32_t> lacking = CharacterNotEncoded(encoding, text)) {
    RefuseArgument("текст", arguments[1], NotEncodedWhy(encoding, *lacking));
  }
  return {encoding, std::move(text)};
}

Solved Solve(const TextSizeTaskRequest& request, TextSink& report, TextSink&) {
  LastLineSink page(report);
  SolveTextSize(request.encoding, request.text, page);
  return {Outcome::kDone, AnswerOf(kSizeAnswer, 10, {page.LastLine(), page.Statement()})};
}

DrawnWords DrawTextSizeTask(RandomDraw& draw, const Choices&) { return {draw.Pick(Phrases())}; }

namespace {

std::string TextSizeTaskSentence(const Choices& choices, const DrawnWords& drawn) {
  const bool unicode = choices.encoding == TextEncoding::kUtf16 || choices.encoding == TextEncoding::kUtf32;
  return "Определите информационный объём текста «" + drawn[0] + "» " + EncodingSentenceWords(choices.encoding) +
         (unicode ? " (без метки порядка байтов)" : "") + ". Ответ дайте в байтах.";
}

constexpr Slot kTextSizeTaskSlots[] = {Slot::kEncoding};
constexpr MenuItem kTextSizeTaskItems[] = {
    {4, 4, "   Информационный объём текста в кодировке", CompletionKind::kExamTask, {}}};

}  // namespace

const ExerciseKind kTextSizeTaskKind{
    .word = "text-size",
    .arguments = "ENCODING TEXT",
    .example = "text-size utf-8 \"Привет, мир!\"",
    .argument_count = 2,
    .more_allowed = false,
    .text_argument = 2,
    .slots = kTextSizeTaskSlots,
    .optional_word = nullptr,
    .kind_example = "text-size:utf-8",
    .says_precision = false,
    .answer_form = &kSizeAnswer,
    .answer_base = 10,
    .menu_items = kTextSizeTaskItems,
    .choose = [](Session& session, Choices& choices) { return ChooseEncoding(session, choices, false); },
    .ask = [](Session& session, const Choices& choices) { return Ready(AskTextSizeTask(session, choices)); },
    .parse = [](Arguments arguments, const Choices& choices) { return Ready(ParseTextSizeTask(arguments, choices)); },
    .draw = DrawTextSizeTask,
    .sentence = TextSizeTaskSentence,
};

}  // namespace radix
