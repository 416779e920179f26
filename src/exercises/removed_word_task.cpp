#include "exercises/removed_word_task.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "core/code_pages.h"
#include "core/counted_nouns.h"
#include "exercises/answer_capture.h"
#include "exercises/phrases.h"
#include "exercises/text_encodings.h"
#include "exercises/text_prompt.h"
#include "ui/messages.h"
#include "ui/prompts.h"
#include "ui/word_arguments.h"

namespace radix {

namespace {

constexpr const char* kBitsOption = "--bits";
constexpr long long kLargestDifference = 999'999'999;
// "из 6 символов".
constexpr NounForms kOfLettersNoun{"символа", "символов", "символов"};

const NounForms& UnitNoun(SizeUnit unit) { return unit == SizeUnit::kBits ? kBitsNoun : kBytesNoun; }

// Why a search finds no one word (UTF-8); empty when it finds one.
std::string SearchRefusal(const RemovedWordSearch& search, uint64_t shorter, SizeUnit unit, TextEncoding encoding) {
  const std::string difference = CountedNoun(shorter, UnitNoun(unit));
  switch (search.outcome) {
    case RemovedWordOutcome::kFound: return "";
    case RemovedWordOutcome::kCharacterNotEncoded: return NotEncodedWhy(encoding, search.not_encoded);
    case RemovedWordOutcome::kNotFixedWidth:
      return "в кодировке " + EncodingName(encoding) + " символы этого текста занимают разное число байт";
    case RemovedWordOutcome::kNotWholeCharacters:
      return difference + " - это не целое число символов по " + CountedNoun(search.character_bits, kBitsNoun);
    case RemovedWordOutcome::kNoWord:
      return "в списке нет слова из " +
             CountedNoun(static_cast<uint64_t>(std::max<int64_t>(search.word_length, 0)), kOfLettersNoun);
    case RemovedWordOutcome::kSeveralWords:
      return "в списке больше одного слова из " +
             CountedNoun(static_cast<uint64_t>(search.word_length), kOfLettersNoun);
  }
  return "";
}

}  // namespace

RemovedWordTaskRequest AskRemovedWordTask(Session& session, const Choices& choices) {
  const auto shorter = static_cast<uint64_t>(AskWholeNumber(session, "На сколько байт текст стал короче? ", 1,
                                                            kLargestDifference, "ОШИБКА, нужно целое число байт"));
  for (;;) {
    std::u32string text = ReadTypedText(session);
    const RemovedWordSearch search = FindRemovedWord(choices.encoding, shorter, SizeUnit::kBytes, text);
    if (search.outcome == RemovedWordOutcome::kCharacterNotEncoded) {
      ShowNotEncoded(session, choices.encoding, search.not_encoded);
    } else if (const std::string why = SearchRefusal(search, shorter, SizeUnit::kBytes, choices.encoding);
               !why.empty()) {
      ShowError(session, ScreenText("ОШИБКА, " + why));
    } else {
      return {choices.encoding, shorter, SizeUnit::kBytes, std::move(text)};
    }
  }
}

RemovedWordTaskRequest ParseRemovedWordTask(Arguments arguments, const Choices& choices) {
  const TextEncoding encoding = EncodingArgument(arguments[0], true);
  const SizeUnit unit = IsGiven(choices, kBitsOption) ? SizeUnit::kBits : SizeUnit::kBytes;
  const std::string_view shorter_word = arguments[1];
  uint64_t shorter = 0;
  const bool digits =
      !shorter_word.empty() && shorter_word.size() <= 9 &&
      std::all_of(shorter_word.begin(), shorter_word.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (digits) shorter = std::stoull(std::string(shorter_word));
  if (shorter == 0) RefuseArgument("на сколько короче", shorter_word, "нужно целое число от 1 до 999999999");
  std::u32string text = TextArgument("текст", arguments[2]);
  const RemovedWordSearch search = FindRemovedWord(encoding, shorter, unit, text);
  if (const std::string why = SearchRefusal(search, shorter, unit, encoding); !why.empty()) {
    RefuseArgument("текст", arguments[2], why);
  }
  return {encoding, shorter, unit, std::move(text)};
}

Solved Solve(const RemovedWordTaskRequest& request, TextSink& report, TextSink&) {
  LastLineSink page(report);
  SolveRemovedWord(request.encoding, request.shorter, request.unit, request.text, page);
  return {Outcome::kDone, AnswerOf(kWordAnswer, 10, {page.LastLine(), page.Statement()})};
}

namespace {

constexpr size_t kFewestListed = 4;
constexpr size_t kMostListed = 7;

// The words of the list in a drawn order, and the place of the one whose length no other has.
struct DrawnList {
  const WordGroup* group;
  std::vector<std::string> words;
  size_t removed = 0;
};

size_t Letters(std::string_view utf8) {
  size_t letters = 0;
  for (unsigned char ch : utf8) letters += (ch & 0xC0) != 0x80;
  return letters;
}

std::optional<DrawnList> DrawList(RandomDraw& draw) {
  const WordGroup& group = draw.Pick(WordGroups());
  std::vector<std::string> words(group.words.begin(), group.words.end());
  for (size_t i = words.size(); i > 1; --i) std::swap(words[i - 1], words[draw.Below(i)]);
  words.resize(std::min<size_t>(words.size(), kFewestListed + draw.Below(kMostListed - kFewestListed + 1)));
  std::map<size_t, int> lengths;
  for (const std::string& word : words) ++lengths[Letters(word)];
  std::vector<size_t> alone;
  for (size_t i = 0; i < words.size(); ++i) {
    if (lengths[Letters(words[i])] == 1) alone.push_back(i);
  }
  if (words.size() < kFewestListed || alone.empty()) return std::nullopt;
  return DrawnList{&group, std::move(words), alone[draw.Below(alone.size())]};
}

}  // namespace

DrawnWords DrawRemovedWordTask(RandomDraw& draw, const Choices& choices) {
  std::optional<DrawnList> list = DrawList(draw);
  while (!list) list = DrawList(draw);
  std::string text;
  for (const std::string& word : list->words) text += (text.empty() ? "" : ", ") + word;
  // The exam's dash where the encoding has it.
  const bool long_dash = !CharacterNotEncoded(choices.encoding, U"—");
  text += std::string(long_dash ? " — " : " - ") + list->group->theme;
  const int bits = CharacterBytes(choices.encoding, U'a') * 8;
  const size_t removed = Letters(list->words[list->removed]) + 2;
  return {std::to_string(removed * static_cast<size_t>(bits) / 8), text};
}

namespace {

std::string RemovedWordTaskSentence(const Choices& choices, const DrawnWords& drawn) {
  const std::string shorter = CountedNoun(std::stoull(drawn[0]), kBytesNoun);
  return "Ученик написал текст " + EncodingSentenceWords(choices.encoding) + ": «" + drawn[1] +
         "». Затем он вычеркнул из списка одно слово, а также лишние запятую и пробел. Размер текста стал на " +
         shorter + " меньше. Напишите вычеркнутое слово.";
}

constexpr Slot kRemovedWordTaskSlots[] = {Slot::kFixedEncoding};
constexpr KindOption kRemovedWordTaskOptions[] = {{kBitsOption, false}};
constexpr MenuItem kRemovedWordTaskItems[] = {
    {4, 5, "   Какое слово вычеркнули из текста", CompletionKind::kExamTask, {}}};

}  // namespace

const ExerciseKind kRemovedWordTaskKind{
    .word = "removed-word",
    .arguments = "[--bits] ENCODING SHORTER TEXT",
    .example = "removed-word 16 16 \"Шрек, Осёл, Фиона, Дракон, Кот - герои мультфильма\"",
    .argument_count = 3,
    .more_allowed = false,
    .text_argument = 3,
    .slots = kRemovedWordTaskSlots,
    .optional_word = nullptr,
    .kind_example = "removed-word:utf-32",
    .says_precision = false,
    .answer_form = &kWordAnswer,
    .answer_base = 10,
    .menu_items = kRemovedWordTaskItems,
    .choose = [](Session& session, Choices& choices) { return ChooseEncoding(session, choices, true); },
    .ask = [](Session& session, const Choices& choices) { return Ready(AskRemovedWordTask(session, choices)); },
    .parse = [](Arguments arguments,
                const Choices& choices) { return Ready(ParseRemovedWordTask(arguments, choices)); },
    .draw = DrawRemovedWordTask,
    .sentence = RemovedWordTaskSentence,
    .options = kRemovedWordTaskOptions,
};

}  // namespace radix
