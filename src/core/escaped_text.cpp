/*
 * Cuts the text into well-formed UTF-8 sequences and single stray bytes, copying the printable
 * sequences and escaping the rest byte by byte. The length found for each position decides both
 * the treatment and the step to the next one.
 */
#include "core/escaped_text.h"

namespace radix {

namespace {

// Where char is signed, a byte such as 0xC3 would be negative and pass as ASCII without the cast.
unsigned char ByteAt(std::string_view text, size_t pos) { return static_cast<unsigned char>(text[pos]); }

// The length of the well-formed UTF-8 sequence at pos, or 0 when the byte
// there starts none: no overlong form, no surrogate, nothing above U+10FFFF.
size_t SequenceLength(std::string_view text, size_t pos) {
  const unsigned char first = ByteAt(text, pos);
  if (first < 0x80) return 1;
  size_t length = 0;
  // Only the second byte's range depends on the first: E0 80 would be overlong, ED A0 a surrogate,
  // F4 90 above U+10FFFF.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (first >= 0xC2 && first <= 0xDF) {
    length = 2;
  } else if (first >= 0xE0 && first <= 0xEF) {
    length = 3;
    if (first == 0xE0) low = 0xA0;
    if (first == 0xED) high = 0x9F;
  } else if (first >= 0xF0 && first <= 0xF4) {
    length = 4;
    if (first == 0xF0) low = 0x90;
    if (first == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // Must come before the reads below, which would otherwise run past the end of a cut sequence.
  if (pos + length > text.size()) return 0;
  const unsigned char second = ByteAt(text, pos + 1);
  if (second < low || second > high) return 0;
  for (size_t i = 2; i < length; ++i) {
    if ((ByteAt(text, pos + i) & 0xC0) != 0x80) return 0;
  }
  return length;
}

bool IsControl(std::string_view sequence) {
  const unsigned char first = ByteAt(sequence, 0);
  if (sequence.size() == 1) return first < 0x20 || first == 0x7F;
  return sequence.size() == 2 && first == 0xC2 && ByteAt(sequence, 1) <= 0x9F;
}

std::string ByteEscape(unsigned char byte) {
  switch (byte) {
    case '\0': return "\\0";
    case '\t': return "\\t";
    case '\n': return "\\n";
    case '\r': return "\\r";
    default: break;
  }
  constexpr char kHexDigits[] = "0123456789ABCDEF";
  return {'\\', 'x', kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
}

}  // namespace

std::string EscapedText(std::string_view text) {
  std::string escaped;
  for (size_t pos = 0; pos < text.size();) {
    const size_t length = SequenceLength(text, pos);
    // A stray byte is taken alone, so pos still advances and the byte after it is examined afresh:
    // C3 before "(" leaves the "(" as it is.
    const std::string_view sequence = text.substr(pos, length == 0 ? 1 : length);
    if (length == 0 || IsControl(sequence)) {
      for (const char byte : sequence) escaped += ByteEscape(static_cast<unsigned char>(byte));
    } else {
      escaped += sequence;
    }
    pos += sequence.size();
  }
  return escaped;
}

}  // namespace radix
