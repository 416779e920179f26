// Strict UTF-8, one byte at a time, for keys that arrive as bytes. Only the
// well-formed sequences give characters: overlong forms, surrogates, code
// points above U+10FFFF and stray continuation bytes are dropped. A byte that
// cannot continue the sequence begun before it ends that sequence (which is
// dropped) and is then read as itself, so that a broken character never
// swallows an Enter or an Esc after it.
#pragma once

#include <optional>

namespace radix {

class Utf8Decoder {
 public:
  // The character that this byte completes, if any.
  std::optional<char32_t> Feed(unsigned char byte);

 private:
  std::optional<char32_t> Start(unsigned char byte);

  char32_t code_ = 0;
  int bytes_left_ = 0;
  // The range the next continuation byte must lie in (narrower after some first bytes).
  unsigned char low_ = 0x80;
  unsigned char high_ = 0xBF;
};

}  // namespace radix
