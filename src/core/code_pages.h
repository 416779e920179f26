// The two code pages of the program. Texts are kept in the sources as UTF-8
// literals; screen text is CP866 (the DOS table) and file text CP1251 (the
// Windows table), one byte a character, so lengths and columns count bytes.
#pragma once

#include <string>
#include <string_view>

namespace radix {

// UTF-8 source text as CP866 bytes for the screen ("?" for what CP866 lacks).
std::string ScreenText(std::string_view utf8);
// UTF-8 source text as CP1251 bytes for the files ("?" for what CP1251 lacks).
std::string FileText(std::string_view utf8);

char32_t DosCharToUnicode(unsigned char code);
char32_t WindowsCharToUnicode(unsigned char code);  // 0 for the one unused code 0x98
// The code of a character in the table, or -1 when the table has none.
int UnicodeToDosChar(char32_t ch);
int UnicodeToWindowsChar(char32_t ch);
// The third table, КОИ-8R (RFC 1489): the one a text may be coded in, never
// the screen's or a file's. Every one of its 256 codes is a character.
char32_t Koi8CharToUnicode(unsigned char code);
int UnicodeToKoi8Char(char32_t ch);
// What a DOS screen shows for a code: control codes 1 to 31 and 127 as small pictures, 0 as a blank.
char32_t DosCharAsSeen(unsigned char code);

std::string DosToUtf8(std::string_view dos);
std::string WindowsToUtf8(std::string_view windows);

// One character from UTF-8 text at pos, which moves past it; a broken sequence gives U+FFFD.
char32_t DecodeUtf8(std::string_view text, size_t& pos);
std::string EncodeUtf8(char32_t ch);

}  // namespace radix
