#include "platform/screen_buffer.h"

#include <algorithm>

#include "core/code_pages.h"

namespace radix {

char32_t CellAsSeen(const ScreenCell& cell) { return cell.beyond_dos != 0 ? cell.beyond_dos : DosCharAsSeen(cell.ch); }

void ScreenBuffer::Clear() {
  for (Row& row : rows_) row.fill(ScreenCell{' ', color_});
  column_ = 1;
  row_ = 1;
}

void ScreenBuffer::GoTo(int column, int row) {
  column_ = std::clamp(column, 1, kColumns);
  row_ = std::clamp(row, 1, kRows);
}

void ScreenBuffer::Put(unsigned char ch) { PutCell(ScreenCell{ch, color_}); }

void ScreenBuffer::PutCharacter(char32_t ch) {
  const int code = UnicodeToDosChar(ch);
  PutCell(code >= 0 ? ScreenCell{static_cast<unsigned char>(code), color_} : ScreenCell{'?', color_, ch});
}

void ScreenBuffer::PutCell(const ScreenCell& cell) {
  rows_[row_ - 1][column_ - 1] = cell;
  if (++column_ > kColumns) NewLine();
}

void ScreenBuffer::NewLine() {
  column_ = 1;
  if (row_ == kRows) {
    Scroll();
  } else {
    ++row_;
  }
}

void ScreenBuffer::Scroll() {
  if (on_scroll) on_scroll(rows_[0]);
  std::move(rows_.begin() + 1, rows_.end(), rows_.begin());
  rows_[kRows - 1].fill(ScreenCell{' ', color_});
}

void ScreenBuffer::DeleteLine() {
  std::move(rows_.begin() + row_, rows_.end(), rows_.begin() + row_ - 1);
  rows_[kRows - 1].fill(ScreenCell{' ', color_});
}

void ScreenBuffer::Backspace() {
  if (column_ > 1) {
    --column_;
  } else if (row_ > 1) {
    --row_;
    column_ = kColumns;
  }
}

std::string ScreenBuffer::RowText(int row) const {
  std::string text;
  for (const ScreenCell& cell : rows_[row - 1]) text += static_cast<char>(cell.ch);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace radix
