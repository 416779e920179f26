// Lines of a worked page that may run past its width: a list of given
// numbers, a sum of many terms, a typed text. They are broken between their
// parts so that no line is wider than the page.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace radix {

class TextSink;

inline constexpr size_t kPageColumns = 80;

// The parts joined by one blank, over as many lines as it takes: a line that
// has no room for the next part ends (the blank between them dropped) and the
// next line begins with that part; a part wider than the page is cut into
// pieces of the page's width. File text, one byte a column.
void WritePartsOverLines(const std::vector<std::string>& parts, TextSink& page);

// The text cut at its blanks into the parts above: joined again by one blank
// they give the text back, runs of blanks included.
std::vector<std::string> PartsBetweenBlanks(std::string_view text);

}  // namespace radix
