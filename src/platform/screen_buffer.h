// The model of the 80 x 25 text screen that every console shares: cells of a
// CP866 character and a colour, the cursor, wrapping at column 80, scrolling at
// row 25 and deleting a line. A typed character that CP866 lacks is echoed in a
// cell of its own that holds its Unicode code point beside a "?" of CP866.
#pragma once

#include <array>
#include <functional>
#include <string>

namespace radix {

struct ScreenCell {
  unsigned char ch = ' ';
  unsigned char color = 7;
  char32_t beyond_dos = 0;  // a character that CP866 lacks, shown in place of ch
};

// What a cell shows: its character beyond CP866, or the DOS picture of its code.
char32_t CellAsSeen(const ScreenCell& cell);

class ScreenBuffer {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;
  using Row = std::array<ScreenCell, kColumns>;

  void Clear();
  void GoTo(int column, int row);  // both from 1; values outside the screen are clamped
  void SetColor(int color) { color_ = static_cast<unsigned char>(color & 15); }
  int Color() const { return color_; }
  void Put(unsigned char ch);      // one character at the cursor, which moves on
  void PutCharacter(char32_t ch);  // the same for any character, by its CP866 code where CP866 has it
  void NewLine();                  // to column 1 of the next row, scrolling at the bottom
  void DeleteLine();               // the cursor's row goes; the rows below move up
  void Backspace();                // the cursor one cell back, across a wrapped line too

  int CursorColumn() const { return column_; }
  int CursorRow() const { return row_; }
  const ScreenCell& Cell(int column, int row) const { return rows_[row - 1][column - 1]; }
  const Row& RowCells(int row) const { return rows_[row - 1]; }
  // The CP866 text of a row without trailing blanks ("?" for a character beyond CP866).
  std::string RowText(int row) const;
  // Called with each row that scrolls off the top (the pipe console prints them).
  std::function<void(const Row&)> on_scroll;

 private:
  void PutCell(const ScreenCell& cell);
  void Scroll();

  std::array<Row, kRows> rows_{};
  int column_ = 1;
  int row_ = 1;
  unsigned char color_ = 7;
};

}  // namespace radix
