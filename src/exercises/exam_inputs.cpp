#include "exercises/exam_inputs.h"

#include <optional>

#include "core/code_pages.h"
#include "platform/line_input.h"
#include "ui/messages.h"
#include "ui/prompts.h"
#include "ui/session.h"
#include "ui/word_arguments.h"

namespace radix {

namespace {

std::string_view WithoutBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Why the text is no whole number from low to high; "" when it is one.
std::string WholeRefusal(std::string_view text, long long low, long long high) {
  long long value = 0;
  const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
  if (digits && text.size() <= 18 && ParseWholeNumber(text, value) && value >= low && value <= high) return "";
  return "ОШИБКА, нужно целое число от " + std::to_string(low) + " до " + std::to_string(high);
}

}  // namespace

long long WholeArgument(std::string_view name, std::string_view text, long long low, long long high) {
  const std::string_view word = WithoutBlanks(text);
  const std::string refusal = WholeRefusal(word, low, high);
  if (!refusal.empty()) RefuseArgument(name, text, refusal);
  long long value = 0;
  ParseWholeNumber(word, value);
  return value;
}

std::string JoinedWords(Arguments words) {
  std::string joined;
  for (const std::string& word : words) joined += (joined.empty() ? "" : " ") + word;
  return joined;
}

std::string AskChecked(Session& session, std::string_view prompt, const LineCheck& check) {
  Console& con = session.console;
  for (;;) {
    con.Write(ScreenText(prompt));
    con.SetColor(session.settings.info_color);
    std::string line;
    while (line.empty()) {
      const std::optional<std::string> typed = ReadLineOrEsc(con);
      if (!typed) throw PromptLeft{};
      line = WithoutBlanks(DosToUtf8(*typed));
    }
    con.SetColor(session.settings.main_color);
    const std::string refusal = check(line);
    if (refusal.empty()) return line;
    ShowError(session, ScreenText(refusal));
  }
}

long long AskWhole(Session& session, std::string_view prompt, long long low, long long high) {
  const std::string line =
      AskChecked(session, prompt, [&](const std::string& typed) { return WholeRefusal(typed, low, high); });
  long long value = 0;
  ParseWholeNumber(line, value);
  return value;
}

}  // namespace radix
