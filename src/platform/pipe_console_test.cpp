#include "platform/pipe_console.h"

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/code_pages.h"
#include "platform/program_exit.h"
#include "testing/program_test.h"

namespace radix {

namespace {

// A PipeConsole over the given input bytes, its screen output kept in memory.
class PipeConsoleTest : public ::testing::Test {
 protected:
  // The input goes through a pipe, as from a shell; it must fit into the pipe's buffer.
  void Open(const std::string& input) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    ASSERT_EQ(write(ends[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
    close(ends[1]);
    in_ = ends[0];
    out_ = std::tmpfile();
    console_ = std::make_unique<PipeConsole>(in_, out_);
  }
  void TearDown() override {
    console_.reset();
    if (in_ >= 0) close(in_);
    if (out_) std::fclose(out_);
    in_ = -1;
    out_ = nullptr;
  }
  std::vector<int> ReadAllKeys() {
    std::vector<int> keys;
    try {
      for (;;) keys.push_back(console_->ReadKey());
    } catch (const ProgramExit& exit) {
      exit_code_ = exit.code;
    }
    return keys;
  }
  std::string Output() {
    std::string text;
    std::rewind(out_);
    for (int ch; (ch = std::fgetc(out_)) != EOF;) text += static_cast<char>(ch);
    std::fseek(out_, 0, SEEK_END);
    return text;
  }

  std::unique_ptr<PipeConsole> console_;
  int exit_code_ = -1;

 private:
  int in_ = -1;
  std::FILE* out_ = nullptr;
};

TEST_F(PipeConsoleTest, DecodesBytesIntoKeys) {
  Open("a\r\nb\nc\r\x1b[A\x1bOB\x1b[C\x1b[D\x1bx\x1b\xd0\x81\xe2\x94\x80\xe2\x82\xac");
  std::vector<int> expected = {'a',
                               Key::Enter,
                               'b',
                               Key::Enter,
                               'c',
                               Key::Enter,
                               Key::Extended,
                               Key::Up,
                               Key::Extended,
                               Key::Down,
                               Key::Extended,
                               Key::Right,
                               Key::Extended,
                               Key::Left,
                               Key::Esc,
                               'x',
                               Key::Esc,
                               0xF0,  // Ё
                               0xC4,  // ─; the euro sign has no DOS code and is a key beyond them
                               Key::kBeyondDos + 0x20AC};
  EXPECT_EQ(ReadAllKeys(), expected);
  EXPECT_EQ(exit_code_, 1);
}

// A NUL byte is one key, Ctrl+2, which arrives as an extended key; the key
// after it stays a key of its own.
TEST_F(PipeConsoleTest, NulByteIsTheExtendedKeyCtrl2) {
  Open(std::string("1\0\r\0\0H", 6));
  std::vector<int> expected = {'1',           Key::Extended,  Key::Ctrl2Scan,
                               Key::Enter,    Key::Extended,  Key::Ctrl2Scan,
                               Key::Extended, Key::Ctrl2Scan, 'H'};
  EXPECT_EQ(ReadAllKeys(), expected);
}

// Bytes that are no UTF-8 are dropped, and the byte that breaks a sequence is
// a key of its own: Enter and Esc always act.
TEST_F(PipeConsoleTest, BytesThatAreNoUtf8NeverTakeTheKeysAfterThem) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<int> keys;
  };
  const Case cases[] = {
      {"a first byte of two before Enter", "2\xc3\r10\r", {'2', Key::Enter, '1', '0', Key::Enter}},
      {"a first byte of three before Esc and an arrow", "\xe2\x94\x1b[A", {Key::Extended, Key::Up}},
      {"a first byte of four before Esc", "\xf0\x9f\x1bx", {Key::Esc, 'x'}},
      {"bytes that begin nothing",
       "\xc0\r\xff\xf5\x80"
       "5",
       {Key::Enter, '5'}},
      {"an overlong Enter and a surrogate",
       "\xc0\x8d\xed\xa0\x80"
       "7",
       {'7'}},
      {"a broken sequence before a letter", "\xd0\xd0\x96", {0x86}},  // Ж
  };
  for (const Case& test : cases) {
    Open(test.bytes);
    EXPECT_EQ(ReadAllKeys(), test.keys) << test.what;
    TearDown();
  }
}

// The terminal's sequences of the keys that the report viewer reads; a
// sequence cut short is an Esc and the characters after it.
TEST_F(PipeConsoleTest, PagingKeysArriveAsTheirScanCodes) {
  Open("\x1b[5~\x1b[6~\x1b[H\x1b[F\x1b[1~\x1b[4~\x1bOR\x1b[13~\x1b[5x\x1b[1");
  const std::vector<int> expected = {Key::Extended,
                                     Key::PageUp,
                                     Key::Extended,
                                     Key::PageDown,
                                     Key::Extended,
                                     Key::Home,
                                     Key::Extended,
                                     Key::End,
                                     Key::Extended,
                                     Key::Home,
                                     Key::Extended,
                                     Key::End,
                                     Key::Extended,
                                     Key::F3,
                                     Key::Extended,
                                     Key::F3,
                                     Key::Esc,
                                     '[',
                                     '5',
                                     'x',
                                     Key::Esc,
                                     '[',
                                     '1'};
  EXPECT_EQ(ReadAllKeys(), expected);
}

TEST_F(PipeConsoleTest, PrintsEachScreenWhenClearedAndAtTheEnd) {
  Open("");
  console_->WriteLine(ScreenText("Первый экран"));
  console_->Write("x");
  console_->Clear();
  console_->Clear();  // an empty screen prints nothing
  console_->GoTo(3, 2);
  console_->SetColor(4);
  console_->Write(std::string(1, '\x01'));
  console_->Restore();
  EXPECT_EQ(Output(), "Первый экран\nx\n\n\n  ☺\n");
}

// A cell holds a character that CP866 lacks beside a "?" of CP866; one that
// the console cannot draw (a control character) is shown as U+FFFD.
TEST_F(PipeConsoleTest, PrintsCharactersBeyondCp866AsTyped) {
  Open("");
  console_->WriteAnyText("a«€—…😀\u0085Я");
  EXPECT_EQ(console_->Screen().RowText(1), "a??????" + ScreenText("Я"));
  EXPECT_EQ(console_->Screen().Cell(2, 1).beyond_dos, U'«');
  console_->Restore();
  EXPECT_EQ(Output(), "a«€—…😀\uFFFDЯ\n");
}

TEST_F(PipeConsoleTest, PrintsRowsThatScrollOffTheTop) {
  Open("");
  for (int i = 1; i <= 26; ++i) console_->WriteLine(std::to_string(i));
  console_->Restore();
  std::string expected;
  for (int i = 1; i <= 26; ++i) expected += std::to_string(i) + "\n";
  EXPECT_EQ(Output(), expected);
}

}  // namespace

}  // namespace radix
