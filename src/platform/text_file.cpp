#include "platform/text_file.h"

#include <fcntl.h>
// The POSIX calls behind the file rules stand in the blocks marked _WIN32;
// radix.exe has its own in platform/windows_files.cpp.
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>

#include "platform/program_exit.h"

namespace {

constexpr size_t kMaxLineLength = 255;

// Every reason the program gives is its own Russian wording: a system
// message in English never reaches the user.
std::string ReasonText(int error) {
  switch (error) {
    case EISDIR: return "Это каталог";
    case ENOTDIR: return "Часть пути не является каталогом";
    case EACCES: return "Отказано в доступе";
    case EPERM: return "Операция не позволена";
    case ENOENT: return "Нет такого файла или каталога";
    case EEXIST: return "Файл с таким именем уже есть";
    case ELOOP: return "Это символическая ссылка, а не обычный файл";
    case ENXIO: return "Нет такого устройства или адреса";
    case ENODEV: return "Нет такого устройства";
    case ENOSPC: return "На устройстве не осталось свободного места";
#ifdef EDQUOT
    case EDQUOT: return "Превышена дисковая квота";
#endif
    case EROFS: return "Файловая система доступна только для чтения";
    case EFBIG: return "Файл слишком велик";
    case EOVERFLOW: return "Файл слишком велик";
    case ENAMETOOLONG: return "Слишком длинное имя файла";
    case EMFILE: return "Слишком много открытых файлов";
    case ENFILE: return "Слишком много открытых файлов в системе";
    case ENOMEM: return "Недостаточно памяти";
    case EINTR: return "Операция прервана сигналом";
    case EAGAIN: return "Ресурс временно недоступен";
    case EBUSY: return "Устройство или ресурс занято";
    case ETXTBSY: return "Файл занят";
    case EXDEV: return "Файлы на разных файловых системах";
    case EINVAL: return "Недопустимая операция для этого файла";
    case EBADF: return "Файл не открыт";
#ifdef ESTALE
    case ESTALE: return "Файл на сетевом диске больше недоступен";
#endif
    case EIO: return "Ошибка ввода-вывода";
    default: return "Системная ошибка номер " + std::to_string(error);
  }
}

#ifndef _WIN32
// What stands under a name that is no regular file.
std::string NotRegularReason(mode_t mode) {
  if (S_ISLNK(mode)) return "Это символическая ссылка, а не обычный файл";
  if (S_ISDIR(mode)) return "Это каталог";
  if (S_ISFIFO(mode)) return "Это канал (FIFO), а не обычный файл";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "Это устройство, а не обычный файл";
  return "Это не обычный файл";
}

// Why opening failed: when something other than a regular file stands under
// the name (a FIFO without a reader gives ENXIO, a link ELOOP), say what it is.
[[noreturn]] void FailOpening(const std::string& name, const char* action, int error) {
  struct stat info {};
  if (::lstat(name.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    FailFileOperation(name, action, NotRegularReason(info.st_mode));
  }
  FailFileOperation(name, action, error);
}
#endif

}  // namespace

void FailFileOperation(const std::string& name, const char* action, const std::string& reason) {
  EndProgram(2, "radix: не удалось " + std::string(action) + " " + name + ": " + reason);
}

void FailFileOperation(const std::string& name, const char* action, int error) {
  FailFileOperation(name, action, ReasonText(error));
}

#ifndef _WIN32
bool FileExists(const std::string& name) {
  struct stat info {};
  return ::lstat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool NameTaken(const std::string& name) {
  struct stat info {};
  if (::lstat(name.c_str(), &info) == 0) return true;
  if (errno != ENOENT) FailFileOperation(name, "проверить", errno);
  return false;
}

void RefuseAllButRegular(const std::string& name, const char* action) {
  struct stat info {};
  if (::lstat(name.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    FailFileOperation(name, action, NotRegularReason(info.st_mode));
  }
}

void RemoveFile(const std::string& name) { ::unlink(name.c_str()); }

void MoveFileOver(const std::string& from, const std::string& to, const char* action) {
  if (::rename(from.c_str(), to.c_str()) != 0) {
    const int error = errno;
    ::unlink(from.c_str());
    FailFileOperation(to, action, error);
  }
}
#endif

TextFile::~TextFile() {
  if (file_ != nullptr) std::fclose(file_);
}

#ifndef _WIN32
bool TextFile::Open(const std::string& name, int flags, const char* action) {
  if (file_ != nullptr) Close();
  name_ = name;
  // O_NONBLOCK only for the opening itself: a FIFO must not hold it up.
  int fd;
  do {
    fd = ::open(name.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    if (errno == EEXIST && (flags & O_EXCL) != 0) return false;
    FailOpening(name, action, errno);
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    const int error = errno;
    ::close(fd);
    Fail(action, error);
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    FailFileOperation(name, action, NotRegularReason(info.st_mode));
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  const char* mode = (flags & O_ACCMODE) == O_RDONLY ? "rb" : (flags & O_APPEND) != 0 ? "ab" : "wb";
  file_ = ::fdopen(fd, mode);
  if (file_ == nullptr) {
    const int error = errno;
    ::close(fd);
    Fail(action, error);
  }
  return true;
}

void TextFile::Create(const std::string& name) {
  RefuseAllButRegular(name, "создать");
  if (FileExists(name) && ::unlink(name.c_str()) != 0) FailFileOperation(name, "создать", errno);
  // Taken again since: someone else is making files under this name.
  if (!CreateNew(name)) FailFileOperation(name, "создать", EEXIST);
}
#endif

bool TextFile::CreateNew(const std::string& name) { return Open(name, O_WRONLY | O_CREAT | O_EXCL, "создать"); }

// Appending is only ever to a file that exists: a report or the scratch file
// that has gone during the run is a file fault, not a file to make anew.
void TextFile::OpenAppend(const std::string& name) { Open(name, O_WRONLY | O_APPEND, "открыть для дополнения"); }

void TextFile::OpenRead(const std::string& name) { Open(name, O_RDONLY, "открыть"); }

#ifndef _WIN32
void TextFile::Sync() {
  if (std::fflush(file_) != 0 || ::fsync(fileno(file_)) != 0) Fail("записать", errno);
}
#endif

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

#ifndef _WIN32
long long TextFile::Size() {
  struct stat info {};
  if (::fstat(fileno(file_), &info) != 0) Fail("прочитать", errno);
  return info.st_size;
}
#endif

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

