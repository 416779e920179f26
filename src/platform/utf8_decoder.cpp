#include "platform/utf8_decoder.h"

namespace radix {

std::optional<char32_t> Utf8Decoder::Feed(unsigned char byte) {
  if (bytes_left_ == 0) return Start(byte);
  if (byte < low_ || byte > high_) {
    bytes_left_ = 0;
    return Start(byte);
  }
  code_ = (code_ << 6) | (byte & 0x3F);
  low_ = 0x80;
  high_ = 0xBF;
  if (--bytes_left_ > 0) return std::nullopt;
  return code_;
}

// The well-formed first bytes and the range of the byte after each: the
// narrower ranges after E0, ED, F0 and F4 shut out overlong forms, surrogates
// and code points above U+10FFFF.
std::optional<char32_t> Utf8Decoder::Start(unsigned char byte) {
  if (byte < 0x80) return byte;
  low_ = 0x80;
  high_ = 0xBF;
  if (byte >= 0xC2 && byte <= 0xDF) {
    bytes_left_ = 1;
    code_ = byte & 0x1F;
  } else if (byte >= 0xE0 && byte <= 0xEF) {
    bytes_left_ = 2;
    code_ = byte & 0x0F;
    if (byte == 0xE0) low_ = 0xA0;
    if (byte == 0xED) high_ = 0x9F;
  } else if (byte >= 0xF0 && byte <= 0xF4) {
    bytes_left_ = 3;
    code_ = byte & 0x07;
    if (byte == 0xF0) low_ = 0x90;
    if (byte == 0xF4) high_ = 0x8F;
  }
  return std::nullopt;  // a sequence begins, or a byte that begins none is dropped
}

}  // namespace radix
