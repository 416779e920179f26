#include "exercises/text_encodings.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/character_names.h"
#include "core/code_pages.h"
#include "ui/menu.h"
#include "ui/session.h"
#include "ui/word_arguments.h"

namespace radix {

namespace {

struct EncodingEntry {
  const char* word;
  TextEncoding encoding;
};

// In the order of the menu; "koi8" is the table's other word.
constexpr EncodingEntry kEncodingEntries[] = {
    {"cp1251", TextEncoding::kWindows1251},
    {"cp866", TextEncoding::kDos866},
    {"koi8-r", TextEncoding::kKoi8r},
    {"utf-8", TextEncoding::kUtf8},
    {"utf-16", TextEncoding::kUtf16},
    {"utf-32", TextEncoding::kUtf32},
    {"8", TextEncoding::kBits8},
    {"16", TextEncoding::kBits16},
    {"32", TextEncoding::kBits32},
};

std::vector<TextEncoding> MenuEncodings(bool fixed_only) {
  std::vector<TextEncoding> encodings;
  for (const EncodingEntry& entry : kEncodingEntries) {
    if (!fixed_only || FixedWidth(entry.encoding)) encodings.push_back(entry.encoding);
  }
  return encodings;
}

}  // namespace

bool FixedWidth(TextEncoding encoding) { return encoding != TextEncoding::kUtf8; }

TextEncoding EncodingArgument(std::string_view word, bool fixed_only) {
  const std::string_view name = word == "koi8" ? "koi8-r" : word;
  const auto entry = std::find_if(std::begin(kEncodingEntries), std::end(kEncodingEntries),
                                  [&](const EncodingEntry& e) { return e.word == name; });
  if (entry != std::end(kEncodingEntries) && (!fixed_only || FixedWidth(entry->encoding))) return entry->encoding;
  RefuseArgument("кодировка", word,
                 fixed_only ? "нужна cp1251, cp866, koi8-r, utf-16, utf-32, 8, 16 или 32"
                            : "нужна cp1251, cp866, koi8-r, utf-8, utf-16, utf-32, 8, 16 или 32");
}

std::string EncodingWord(TextEncoding encoding) {
  for (const EncodingEntry& entry : kEncodingEntries) {
    if (entry.encoding == encoding) return entry.word;
  }
  return "";
}

bool ChooseEncoding(Session& session, Choices& choices, bool fixed_only) {
  const std::vector<TextEncoding> encodings = MenuEncodings(fixed_only);
  Menu menu{"Какая кодировка?", {}, 30};
  for (TextEncoding encoding : encodings) menu.items.push_back("   " + EncodingName(encoding));
  const std::optional<int> choice = ChooseFromMenu(session, menu);
  if (!choice) return false;
  choices.encoding = encodings[*choice - 1];
  return true;
}

std::string NotEncodedWhy(TextEncoding encoding, char32_t ch) {
  return "у символа " + EncodeUtf8(ch) + " нет кода в кодировке " + EncodingName(encoding);
}

void ShowNotEncoded(Session& session, TextEncoding encoding, char32_t ch) {
  Console& con = session.console;
  con.SetColor(session.settings.error_color);
  con.WriteAnyText("ОШИБКА, у символа " + (con.Draws(ch) ? EncodeUtf8(ch) : UnicodeNumber(ch)) +
                   " нет кода в кодировке " + EncodingName(encoding));
  con.WriteLine();
  con.SetColor(session.settings.main_color);
}

std::string EncodingSentenceWords(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::kBits8: return "в кодировке, где каждый символ кодируется 8 битами";
    case TextEncoding::kBits16: return "в кодировке, где каждый символ кодируется 16 битами";
    case TextEncoding::kBits32: return "в кодировке, где каждый символ кодируется 32 битами";
    default: return "в кодировке " + EncodingName(encoding);
  }
}

}  // namespace radix
