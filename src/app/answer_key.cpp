#include "app/answer_key.h"

#include <sstream>

#include "ui/word_arguments.h"

namespace radix {

namespace {

constexpr std::string_view kTitle = "Ключ к вариантам";
constexpr std::string_view kSeed = "Зерно: ";
constexpr std::string_view kPrecisionLine = "Точность: ";
constexpr std::string_view kKinds = "Задания: ";
constexpr std::string_view kVariant = "Вариант ";

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::string line;
  std::istringstream in{std::string(text)};
  while (std::getline(in, line)) {
    if (line.ends_with('\r')) line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> SplitWords(std::string_view text) {
  std::vector<std::string> words;
  std::istringstream in{std::string(text)};
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

[[noreturn]] void RefuseLine(size_t index, std::string_view why) {
  throw BadInput{"ключ, строка " + std::to_string(index + 1) + ": " + std::string(why)};
}

// The text of the line after the prefix, which it must start with.
std::string After(const std::vector<std::string>& lines, size_t index, std::string_view prefix) {
  if (index >= lines.size() || !lines[index].starts_with(prefix)) {
    RefuseLine(index, "нужна строка «" + std::string(prefix) + "...»");
  }
  return lines[index].substr(prefix.size());
}

// "k. R" of task k of the variant.
void ReadResult(const std::string& line, size_t index, AnswerKey& key) {
  std::vector<std::string>& results = key.results.back();
  const std::string number = std::to_string(results.size() + 1) + ". ";
  if (!line.starts_with(number)) RefuseLine(index, "нужна строка «" + number + "ответ»");
  if (results.size() == key.kinds.size()) RefuseLine(index, "заданий больше, чем видов заданий");
  results.push_back(line.substr(number.size()));
}

}  // namespace

std::string VariantNumber(int variant) { return (variant < 10 ? "0" : "") + std::to_string(variant); }

std::vector<std::string> KeyLines(const AnswerKey& key) {
  std::string kinds;
  for (const std::string& kind : key.kinds) kinds += (kinds.empty() ? "" : " ") + kind;
  std::vector<std::string> lines{std::string(kTitle), std::string(kSeed) + key.seed,
                                 std::string(kPrecisionLine) + std::to_string(key.precision),
                                 std::string(kKinds) + kinds};
  for (size_t v = 0; v < key.results.size(); ++v) {
    lines.emplace_back();
    lines.push_back(std::string(kVariant) + VariantNumber(static_cast<int>(v + 1)));
    for (size_t k = 0; k < key.results[v].size(); ++k)
      lines.push_back(std::to_string(k + 1) + ". " + key.results[v][k]);
  }
  return lines;
}

AnswerKey ReadKey(std::string_view text) {
  const std::vector<std::string> lines = SplitLines(text);
  if (lines.empty() || lines[0] != kTitle) RefuseLine(0, "нужна строка «" + std::string(kTitle) + "»");
  AnswerKey key;
  key.seed = After(lines, 1, kSeed);
  try {
    key.precision = PrecisionArgument(After(lines, 2, kPrecisionLine));
  } catch (const BadInput& bad) {
    if (bad.message.starts_with("ключ")) throw;
    RefuseLine(2, bad.message);
  }
  key.kinds = SplitWords(After(lines, 3, kKinds));
  for (size_t i = 4; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.empty()) continue;
    if (line == std::string(kVariant) + VariantNumber(static_cast<int>(key.results.size() + 1))) {
      key.results.emplace_back();
    } else if (key.results.empty()) {
      RefuseLine(i, "нужна строка «" + std::string(kVariant) + "01»");
    } else {
      ReadResult(line, i, key);
    }
  }
  return key;
}

}  // namespace radix
