// Where worked steps go. Every algorithm of the core writes its steps, line by
// line, to a TextSink it is given and returns its result; the caller decides
// where the lines end up: a report file, tempfile.tmp, standard output, a
// StringSink in memory, or nowhere (a DiscardingSink). The text is file text
// (CP1251, one byte a character); a sink adds its own line ends.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace radix {

class TextSink {
 public:
  virtual ~TextSink() = default;

  virtual void Write(std::string_view text) = 0;
  virtual void WriteLine(std::string_view text = {}) = 0;  // the text and a line end

  // Whether the sink drops what it is given: steps written only into it may
  // be skipped, as long as what they give is worked out all the same.
  virtual bool Discards() const { return false; }

  // Whether the steps have said at what precision their rows are written: a
  // report says it once, before the first row that the precision cuts.
  bool PrecisionStated() const { return precision_stated_; }
  void MarkPrecisionStated() { precision_stated_ = true; }

 private:
  bool precision_stated_ = false;
};

// Lines kept in memory: for quiet sub-steps and for the tests.
class StringSink final : public TextSink {
 public:
  void Write(std::string_view text) override { pending_ += text; }
  void WriteLine(std::string_view text = {}) override;

  // The ended lines, without line ends; a line begun and not ended is not among them.
  const std::vector<std::string>& Lines() const { return lines_; }
  // The ended lines handed over; the sink has none left.
  std::vector<std::string> TakeLines() { return std::move(lines_); }

 private:
  std::vector<std::string> lines_;
  std::string pending_;
};

// Lines kept as one text, each followed by the line end it was made with, in
// a string of the caller's: a solution on its way to a file or to standard
// output, with no string of its own for each line; the string, emptied,
// keeps its room for the next.
class JoinedLinesSink final : public TextSink {
 public:
  JoinedLinesSink(std::string& text, std::string_view line_end) : text_(text), line_end_(line_end) {}

  void Write(std::string_view text) override { text_ += text; }
  void WriteLine(std::string_view text = {}) override;

  // The ended lines, each with its line end; a line begun and not ended is not there.
  std::string_view Text() const { return std::string_view(text_).substr(0, ended_); }

 private:
  std::string& text_;
  std::string_view line_end_;
  std::size_t ended_ = text_.size();  // the bytes of the ended lines
};

// Drops every line it is given: for quiet sub-steps that nobody reads.
class DiscardingSink final : public TextSink {
 public:
  void Write(std::string_view) override {}
  void WriteLine(std::string_view = {}) override {}
  bool Discards() const override { return true; }
};

}  // namespace radix
