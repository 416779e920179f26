#include "platform/text_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "platform/line_input.h"
#include "platform/program_exit.h"

namespace {

constexpr size_t kMaxLineLength = 255;

// The reasons a pupil is most likely to meet, in Russian; others as the system says them.
std::string ReasonText(int error) {
  switch (error) {
    case EISDIR: return "Это каталог";
    case EACCES: return "Отказано в доступе";
    case EPERM: return "Операция не позволена";
    case ENOENT: return "Нет такого файла или каталога";
    case ENOSPC: return "На устройстве не осталось свободного места";
    case EDQUOT: return "Превышена дисковая квота";
    case EROFS: return "Файловая система доступна только для чтения";
    case EFBIG: return "Файл слишком велик";
    case EMFILE: return "Слишком много открытых файлов";
    case EIO: return "Ошибка ввода-вывода";
    case 0: return "неверные данные";
    default: return std::strerror(error);
  }
}

}  // namespace

void FailFileOperation(const std::string& name, const char* action, int error) {
  EndProgram(2, "radix: не удалось " + std::string(action) + " " + name + ": " + ReasonText(error));
}

bool FileExists(const std::string& name) {
  struct stat info {};
  return ::stat(name.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

TextFile::~TextFile() {
  if (file_ != nullptr) std::fclose(file_);
}

void TextFile::Open(const std::string& name, const char* mode, const char* action) {
  if (file_ != nullptr) Close();
  name_ = name;
  file_ = std::fopen(name.c_str(), mode);
  if (file_ == nullptr) Fail(action, errno);
  // A directory opens for reading on Linux; reading it would fail later with EISDIR.
  struct stat info {};
  if (::fstat(fileno(file_), &info) == 0 && S_ISDIR(info.st_mode)) {
    std::fclose(file_);
    file_ = nullptr;
    Fail(action, EISDIR);
  }
}

void TextFile::Create(const std::string& name) { Open(name, "wb", "создать"); }

// Appending is only ever to a file that exists: a report or the scratch file
// that has gone during the run is a file fault, not a file to make anew.
void TextFile::OpenAppend(const std::string& name) {
  Open(name, "r+b", "открыть для дополнения");
  if (std::fseek(file_, 0, SEEK_END) != 0) Fail("открыть для дополнения", errno);
}

void TextFile::OpenRead(const std::string& name) { Open(name, "rb", "открыть"); }

void TextFile::Close() {
  if (file_ == nullptr) return;
  std::FILE* file = file_;
  file_ = nullptr;
  bool failed = std::ferror(file) != 0;
  int error = errno;
  if (std::fclose(file) != 0) {
    failed = true;
    error = errno;
  }
  if (failed) Fail("записать", error);
}

void TextFile::Write(std::string_view text) {
  if (text.empty()) return;  // an empty view may have no data at all
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) Fail("записать в", errno);
}

void TextFile::WriteLine(std::string_view text) {
  Write(text);
  Write("\r\n");
}

void TextFile::Fail(const char* action, int error) const { FailFileOperation(name_, action, error); }

int TextFile::Peek() {
  int ch = std::fgetc(file_);
  if (ch == EOF) {
    if (std::ferror(file_)) Fail("прочитать", errno);
    return EOF;
  }
  std::ungetc(ch, file_);
  return ch;
}

bool TextFile::AtEnd() { return Peek() == EOF; }

bool TextFile::ReadChar(char& ch) {
  int next = std::fgetc(file_);
  if (next == EOF) {
    if (std::ferror(file_)) Fail("прочитать", errno);
    return false;
  }
  ch = static_cast<char>(next);
  return true;
}

std::string TextFile::ReadLine() {
  std::string line;
  char ch;
  while (ReadChar(ch)) {
    if (ch == '\n') break;
    if (ch == '\r') {
      if (Peek() == '\n') ReadChar(ch);
      break;
    }
    if (line.size() < kMaxLineLength) line += ch;
  }
  return line;
}

long long TextFile::ReadWholeNumber() {
  int next = Peek();
  while (next == ' ' || next == '\t' || next == '\r' || next == '\n') {
    std::fgetc(file_);
    next = Peek();
  }
  std::string word;
  while (next != EOF && next != ' ' && next != '\t' && next != '\r' && next != '\n') {
    word += static_cast<char>(std::fgetc(file_));
    next = Peek();
  }
  long long value = 0;
  if (!ParseWholeNumber(word, value)) Fail("прочитать число из", 0);
  return value;
}
