#include "testing/unicode_text.h"

#include "core/code_pages.h"

namespace radix {

std::u32string UnicodeText(std::string_view utf8) {
  std::u32string text;
  for (size_t pos = 0; pos < utf8.size();) text += DecodeUtf8(utf8, pos);
  return text;
}

}  // namespace radix
