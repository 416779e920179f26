/*
 * Converts text between UTF-8 and the one-byte DOS and Windows tables. Going to bytes, Recode
 * takes one character at a time from DecodeUtf8 and looks its code up with FromUnicode; going
 * back, each byte indexes a table and EncodeUtf8 writes the character. Codes below 128 are the
 * same in both tables and in Unicode, so the arrays hold just the upper halves and an index is the
 * code less 128. The tables are constants and no call leaves state behind.
 */
#include "core/code_pages.h"

#include <array>

namespace radix {

namespace {

// Characters 128 to 255 of the DOS (CP866) table.
constexpr std::array<char32_t, 128> kDosUpperHalf = {
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C,
    0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429,
    0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436,
    0x0437, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F, 0x0401, 0x0451, 0x0404, 0x0454, 0x0407,
    0x0457, 0x040E, 0x045E, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0,
};

// Characters 128 to 255 of the Windows (CP1251) table; 0 marks the one unused code.
constexpr std::array<char32_t, 128> kWindowsUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0000, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, 0x0410,
    0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D,
    0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A,
    0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444,
    0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// How a DOS screen shows the control codes 0 to 31: as small pictures.
constexpr std::array<char32_t, 32> kDosControlPictures = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
};

// The codes of the Russian letters А to я (U+0410 to U+044F), the characters
// looked up most, by their place in Unicode; both tables hold all of them.
constexpr char32_t kFirstLetter = 0x410;
using LetterCodes = std::array<uint8_t, 64>;

// Turns a table around for the 64 letters while compiling: the place is the letter's distance from
// А, the value its code. А stands first in the DOS half and gets 128, but at index 64 of the
// Windows half, where it gets 192. A letter missing from the table would keep the value 0.
constexpr LetterCodes RussianLetterCodes(const std::array<char32_t, 128>& upper) {
  LetterCodes codes{};
  for (int i = 0; i < 128; ++i) {
    if (upper[i] >= kFirstLetter && upper[i] < kFirstLetter + 64) codes[upper[i] - kFirstLetter] = 128 + i;
  }
  return codes;
}

constexpr LetterCodes kDosLetterCodes = RussianLetterCodes(kDosUpperHalf);
constexpr LetterCodes kWindowsLetterCodes = RussianLetterCodes(kWindowsUpperHalf);

// Gives the code of a character, or -1. The test for values below 128 must come first: U+0000 is
// answered there with 0 and so never matches the 0 that marks the unused Windows code.
int FromUnicode(const std::array<char32_t, 128>& upper, const LetterCodes& letters, char32_t ch) {
  if (ch < 128) return static_cast<int>(ch);
  // This answer is not checked for a missing letter, so a table used here must hold the whole
  // range. Ё and ё lie outside it and are found by the search below.
  if (ch >= kFirstLetter && ch < kFirstLetter + 64) return letters[ch - kFirstLetter];
  for (int i = 0; i < 128; ++i) {
    if (upper[i] == ch) return 128 + i;
  }
  return -1;
}

// Writes one byte for each character decoded. DecodeUtf8 moves pos on by at least one byte even
// when a sequence is broken, so the loop ends; the U+FFFD it then gives is in neither table and
// becomes a question mark.
std::string Recode(std::string_view utf8, const std::array<char32_t, 128>& upper, const LetterCodes& letters) {
  std::string out;
  size_t pos = 0;
  while (pos < utf8.size()) {
    int code = FromUnicode(upper, letters, DecodeUtf8(utf8, pos));
    out += static_cast<char>(code < 0 ? '?' : code);
  }
  return out;
}

}  // namespace

// The caller must keep pos below the size of the text, as the first byte is read without a check.
char32_t DecodeUtf8(std::string_view text, size_t& pos) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char first = byte(pos);
  if (first < 0x80) {
    ++pos;
    return first;
  }
  // The first byte tells how many bytes follow. None is also the result for a continuation byte,
  // 0x80 to 0xBF, which cannot begin a character.
  int extra = first >= 0xF0 ? 3 : first >= 0xE0 ? 2 : first >= 0xC0 ? 1 : 0;
  // A sequence cut off by the end of the text is given up one byte at a time, so nothing past the
  // end is read.
  if (extra == 0 || pos + extra >= text.size()) {
    ++pos;
    return 0xFFFD;
  }
  // The mask keeps the payload of the first byte: 5, 4 or 3 bits for 1, 2 or 3 bytes to follow.
  // For € (E2 82 AC) it leaves 2, and the two steps of the loop make 0x82 and then 0x20AC.
  char32_t ch = first & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) {
    unsigned char next = byte(pos + i);
    if ((next & 0xC0) != 0x80) {
      // Stops at the byte that did not fit, not after it, since that byte may begin the next
      // character.
      pos += i;
      return 0xFFFD;
    }
    ch = (ch << 6) | (next & 0x3F);
  }
  pos += extra + 1;
  return ch;
}

// The length follows from the size of the value, with six bits in each byte after the first. Я,
// U+042F, gives 0xC0 | 0x10 and 0x80 | 0x2F, the bytes D0 AF.
std::string EncodeUtf8(char32_t ch) {
  std::string out;
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (ch >> 18));
    out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
  return out;
}

std::string ScreenText(std::string_view utf8) { return Recode(utf8, kDosUpperHalf, kDosLetterCodes); }

std::string FileText(std::string_view utf8) { return Recode(utf8, kWindowsUpperHalf, kWindowsLetterCodes); }

char32_t DosCharToUnicode(unsigned char code) {
  return code < 128 ? static_cast<char32_t>(code) : kDosUpperHalf[code - 128];
}

char32_t WindowsCharToUnicode(unsigned char code) {
  return code < 128 ? static_cast<char32_t>(code) : kWindowsUpperHalf[code - 128];
}

int UnicodeToDosChar(char32_t ch) { return FromUnicode(kDosUpperHalf, kDosLetterCodes, ch); }

int UnicodeToWindowsChar(char32_t ch) { return FromUnicode(kWindowsUpperHalf, kWindowsLetterCodes, ch); }

// For display only, as the pictures do not lead back to their codes: code 3 gives U+2665, for
// which UnicodeToDosChar answers -1.
char32_t DosCharAsSeen(unsigned char code) {
  if (code < 32) return kDosControlPictures[code];
  // Code 127 needs its own case because DosCharToUnicode would give the control character itself.
  if (code == 127) return 0x2302;
  return DosCharToUnicode(code);
}

std::string DosToUtf8(std::string_view dos) {
  std::string out;
  for (char c : dos) out += EncodeUtf8(DosCharToUnicode(static_cast<unsigned char>(c)));
  return out;
}

// The unused code 0x98 comes out as a zero byte, the UTF-8 form of U+0000.
std::string WindowsToUtf8(std::string_view windows) {
  std::string out;
  for (char c : windows) out += EncodeUtf8(WindowsCharToUnicode(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace radix
