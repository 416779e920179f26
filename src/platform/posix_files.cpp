// The files on Linux (platform/files.h), and in the browser build, whose
// file system (emscripten's, over the browser's storage) takes the same POSIX
// calls but has no locks, no hard links and no renameat2; a page is the only
// instance of the program in its folder.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/files.h"

namespace radix {

namespace {

// What stands under a name that is no regular file.
std::string NotRegularReason(mode_t mode) {
  if (S_ISLNK(mode)) return "Это символическая ссылка, а не обычный файл";
  if (S_ISDIR(mode)) return "Это каталог";
  if (S_ISFIFO(mode)) return "Это канал (FIFO), а не обычный файл";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "Это устройство, а не обычный файл";
  return "Это не обычный файл";
}

FileError ErrorOf(const std::string& name, const char* action, int error) { return {name, action, ErrnoReason(error)}; }

// Why opening failed: when something other than a regular file stands under
// the name (a FIFO without a reader gives ENXIO, a link ELOOP), say what it is.
FileError OpeningError(const std::string& name, const char* action, int error) {
  struct stat info {};
  if (::lstat(name.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
    return {name, action, NotRegularReason(info.st_mode)};
  return ErrorOf(name, action, error);
}

int OpenRetrying(const std::string& name, int flags) {
  int fd;
  do {
    fd = ::open(name.c_str(), flags | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// A descriptor of one of the program's own files, checked to be a regular
// file, and for writing one of one name; -1 with the fault otherwise.
// O_NONBLOCK only for the opening itself: a FIFO must not hold it up.
int OpenOwn(const std::string& name, int flags, const char* action, FileFault& fault, bool& name_taken) {
  const int fd = OpenRetrying(name, flags | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) {
    if (errno == EEXIST && (flags & O_EXCL) != 0) {
      name_taken = true;
    } else {
      fault = OpeningError(name, action, errno);
    }
    return -1;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    fault = ErrorOf(name, action, errno);
  } else if (!S_ISREG(info.st_mode)) {
    fault = FileError{name, action, NotRegularReason(info.st_mode)};
  } else if ((flags & O_ACCMODE) != O_RDONLY && info.st_nlink != 1) {
    fault = FileError{name, action, kNotOwnFileReason};
  }
  if (fault) {
    ::close(fd);
    return -1;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

// Reads at most most_bytes and one more from the descriptor, and closes it.
WholeFile ReadAll(int fd, const std::string& name, size_t most_bytes) {
  WholeFile whole;
  char buffer[65536];
  while (whole.bytes.size() <= most_bytes) {
    const size_t wanted = std::min(sizeof buffer, most_bytes + 1 - whole.bytes.size());
    const ssize_t got = ::read(fd, buffer, wanted);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      whole.fault = ErrorOf(name, "прочитать", errno);
      break;
    }
    if (got == 0) break;
    whole.bytes.append(buffer, static_cast<size_t>(got));
  }
  ::close(fd);
  whole.too_large = whole.bytes.size() > most_bytes;
  return whole;
}

FileFault WriteAll(int fd, const std::string& name, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return ErrorOf(name, "записать в", errno);
    bytes.remove_prefix(static_cast<size_t>(put));
  }
  return {};
}

// The locks on tempfile.tmp are byte ranges far past anything it holds, one
// byte each, on the open file (not the process): an instance holds the first
// as a reader while it runs and takes the second alone while it appends.
constexpr off_t kRunningByte = off_t{1} << 40;
constexpr off_t kAppendingByte = kRunningByte + 1;

bool Lock(int fd, off_t byte, short type, bool wait) {
#ifdef __EMSCRIPTEN__
  (void)fd, (void)byte, (void)type, (void)wait;
  return true;  // no other instance shares the page's folder
#else
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = byte;
  lock.l_len = 1;
  int result;
  do {
    result = ::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &lock);
  } while (result != 0 && errno == EINTR);
  return result == 0;
#endif
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether the name still leads to the file open as fd.
bool NameLeadsTo(const std::string& name, int fd) {
  struct stat by_name {};
  struct stat open {};
  return ::lstat(name.c_str(), &by_name) == 0 && ::fstat(fd, &open) == 0 && SameFile(by_name, open);
}

// A file open for writing through stdio, whose buffer holds the small writes.
class PosixWritableFile final : public WritableFile {
 public:
  PosixWritableFile(std::FILE* file, std::string name) : file_(file), name_(std::move(name)) {}
  ~PosixWritableFile() override {
    if (file_ != nullptr) std::fclose(file_);
  }

  FileFault Write(std::string_view bytes) override {
    if (bytes.empty()) return {};  // an empty view may have no data at all
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) return ErrorOf(name_, "записать в", errno);
    return {};
  }

  FileFault Sync() override {
    if (std::fflush(file_) != 0 || ::fsync(fileno(file_)) != 0) return ErrorOf(name_, "записать", errno);
    return {};
  }

  FileFault Close() override {
    std::FILE* file = file_;
    file_ = nullptr;
    bool failed = std::ferror(file) != 0;
    int error = errno;
    if (std::fclose(file) != 0) {
      failed = true;
      error = errno;
    }
    if (failed) return ErrorOf(name_, "записать", error);
    return {};
  }

  bool StillEmptyUnderName() override {
    struct stat open {};
    return std::fflush(file_) == 0 && ::fstat(::fileno(file_), &open) == 0 && open.st_size == 0 &&
           NameLeadsTo(name_, ::fileno(file_));
  }

 private:
  std::FILE* file_;
  std::string name_;
};

class PosixSharedFile final : public SharedFile {
 public:
  ~PosixSharedFile() override {
    if (fd_ >= 0) ::close(fd_);
  }
  FileFault Open(const std::string& name);
  FileFault Append(std::string_view bytes) override;

 private:
  std::string name_;
  int fd_ = -1;  // the file held open for the run
  dev_t device_ = 0;
  ino_t file_id_ = 0;
};

FileFault PosixSharedFile::Open(const std::string& name) {
  constexpr int kMostTries = 100;
  name_ = name;
  for (int i = 0; i < kMostTries; ++i) {
    // Opened as on O_CREAT alone, but checked by hand for one name: a file
    // with others is made anew below, once no instance holds it.
    const int fd = OpenRetrying(name, O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return OpeningError(name, "создать", errno);
    struct stat info {};
    FileFault fault;
    if (::fstat(fd, &info) != 0) {
      fault = ErrorOf(name, "создать", errno);
    } else if (!S_ISREG(info.st_mode)) {
      fault = FileError{name, "создать", NotRegularReason(info.st_mode)};
    }
    if (fault) {
      ::close(fd);
      return fault;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (Lock(fd, kRunningByte, F_WRLCK, false)) {
      // No other instance runs here: what the file holds is a past run's.
      if (info.st_nlink != 1) {
        ::unlink(name.c_str());
        ::close(fd);
        continue;
      }
      if (::ftruncate(fd, 0) != 0) {
        fault = ErrorOf(name, "создать", errno);
        ::close(fd);
        return fault;
      }
    }
    Lock(fd, kRunningByte, F_RDLCK, true);
    // The name may have been given to a new file while the lock was awaited.
    if (!NameLeadsTo(name, fd)) {
      ::close(fd);
      continue;
    }
    ::fstat(fd, &info);
    if (info.st_nlink != 1) {
      ::close(fd);
      return FileError{name, "создать", kNotOwnFileReason};
    }
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
    device_ = info.st_dev;
    file_id_ = info.st_ino;
    return {};
  }
  return ErrorOf(name, "создать", EBUSY);
}

FileFault PosixSharedFile::Append(std::string_view bytes) {
  FileFault fault;
  bool taken = false;
  const int fd = OpenOwn(name_, O_WRONLY | O_APPEND, "открыть для дополнения", fault, taken);
  if (fd < 0) return fault;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || info.st_dev != device_ || info.st_ino != file_id_) {
    fault = FileError{name_, "открыть для дополнения", kNotOwnFileReason};
  } else if (!Lock(fd, kAppendingByte, F_WRLCK, true)) {
    fault = ErrorOf(name_, "открыть для дополнения", errno);
  } else {
    fault = WriteAll(fd, name_, bytes);
  }
  if (::close(fd) != 0 && !fault) fault = ErrorOf(name_, "записать в", errno);
  return fault;
}

class PosixFiles final : public Files {
 public:
  bool FileExists(const std::string& name) override {
    struct stat info {};
    return ::lstat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode);
  }

  NameLook LookAtName(const std::string& name) override {
    struct stat info {};
    if (::lstat(name.c_str(), &info) == 0) return {true, {}};
    if (errno != ENOENT) return {false, ErrorOf(name, "проверить", errno)};
    return {};
  }

  bool IsDirectory(const std::string& name) override {
    struct stat info {};
    return ::stat(name.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
  }

  FileFault RefuseAllButRegular(const std::string& name, const char* action) override {
    struct stat info {};
    if (::lstat(name.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
      return FileError{name, action, NotRegularReason(info.st_mode)};
    return {};
  }

  std::string PathInFolder(const std::string& folder, const std::string& name) override {
    return folder.ends_with('/') ? folder + name : folder + "/" + name;
  }

  OpenedFile OpenOwnFile(const std::string& name, OpenMode mode) override {
    struct Way {
      int flags;
      const char* action;
      const char* stdio_mode;
    };
    static constexpr Way kWays[] = {{O_WRONLY | O_APPEND, "открыть для дополнения", "ab"},
                                    {O_WRONLY | O_CREAT | O_EXCL, "создать", "wb"}};
    const Way& way = kWays[static_cast<int>(mode)];
    OpenedFile opened;
    const int fd = OpenOwn(name, way.flags, way.action, opened.fault, opened.name_taken);
    if (fd < 0) return opened;
    std::FILE* file = ::fdopen(fd, way.stdio_mode);
    if (file == nullptr) {
      opened.fault = ErrorOf(name, way.action, errno);
      ::close(fd);
      return opened;
    }
    opened.file = std::make_unique<PosixWritableFile>(file, name);
    return opened;
  }

  FileFault MoveFileOver(const std::string& from, const std::string& to, const char* action) override {
    if (::rename(from.c_str(), to.c_str()) != 0) return ErrorOf(to, action, errno);
    return {};
  }

  Placing PlaceNewFile(const std::string& from, const std::string& to) override {
    Placing placing;
#ifdef __EMSCRIPTEN__
    // Nothing else writes in the page's folder meanwhile: a free name is taken by a rename.
    if (const NameLook look = LookAtName(to); look.taken || look.fault) {
      placing.name_taken = look.taken;
      placing.fault = look.fault;
    } else if (::rename(from.c_str(), to.c_str()) != 0) {
      placing.fault = ErrorOf(to, "создать", errno);
    }
    return placing;
#else
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return placing;
    int error = errno;
    // A file system that cannot rename so: a new link, then the old name goes.
    if (error == EINVAL || error == ENOSYS) {
      if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return placing;
      }
      error = errno;
    }
    if (error == EEXIST) {
      placing.name_taken = true;
    } else {
      placing.fault = ErrorOf(to, "создать", error);
    }
    return placing;
#endif
  }

  void RemoveFile(const std::string& name) override { ::unlink(name.c_str()); }

  FileFault MakeDirectories(const std::string& path) override {
    for (size_t end = path.find_first_not_of('/'); end != std::string::npos && end <= path.size();) {
      end = path.find('/', end);
      const std::string folder = path.substr(0, end);
      if (::mkdir(folder.c_str(), 0777) != 0 && (errno != EEXIST || !IsDirectory(folder))) {
        return ErrorOf(folder, "создать", errno == EEXIST ? ENOTDIR : errno);
      }
      if (end != std::string::npos) end = path.find_first_not_of('/', end);
    }
    return {};
  }

  FileFault MakeDirectory(const std::string& path) override {
    if (::mkdir(path.c_str(), 0777) != 0) return ErrorOf(path, "создать", errno);
    return {};
  }

  FolderListing ListDirectory(const std::string& path) override {
    FolderListing listing;
    DIR* folder = ::opendir(path.c_str());
    if (folder == nullptr) {
      listing.fault = ErrorOf(path, "прочитать", errno);
      return listing;
    }
    errno = 0;
    while (const dirent* entry = ::readdir(folder)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") listing.names.push_back(name);
    }
    if (errno != 0) listing.fault = ErrorOf(path, "прочитать", errno);
    ::closedir(folder);
    return listing;
  }

  FileFault RenameEntry(const std::string& from, const std::string& to) override {
    const Placing placing = PlaceNewFile(from, to);
    if (placing.name_taken) return ErrorOf(to, "переместить в", EEXIST);
    if (placing.fault) return FileError{to, "переместить в", placing.fault->reason};
    return {};
  }

  FileFault RemoveEmptyDirectory(const std::string& path) override {
    if (::rmdir(path.c_str()) != 0) return ErrorOf(path, "удалить", errno);
    return {};
  }

  FileFault SyncDirectory(const std::string& path) override {
#ifdef __EMSCRIPTEN__
    (void)path;
    return {};
#else
    const int fd = OpenRetrying(path, O_RDONLY | O_DIRECTORY);
    if (fd < 0) return ErrorOf(path, "записать", errno);
    FileFault fault;
    if (::fsync(fd) != 0 && errno != EINVAL) fault = ErrorOf(path, "записать", errno);
    ::close(fd);
    return fault;
#endif
  }

  WholeFile ReadOwnFile(const std::string& name, size_t most_bytes) override {
    WholeFile whole;
    bool taken = false;
    const int fd = OpenOwn(name, O_RDONLY, "открыть", whole.fault, taken);
    if (fd < 0) return whole;
    return ReadAll(fd, name, most_bytes);
  }

  WholeFile ReadInputFile(const std::string& name, size_t most_bytes) override {
    const int fd = OpenRetrying(name, O_RDONLY);
    if (fd < 0) return {{}, false, ErrorOf(name, "открыть", errno)};
    return ReadAll(fd, name, most_bytes);
  }

  OpenedSharedFile OpenSharedFile(const std::string& name) override {
    auto shared = std::make_unique<PosixSharedFile>();
    if (FileFault fault = shared->Open(name)) return {nullptr, std::move(fault)};
    return {std::move(shared), {}};
  }
};

}  // namespace

std::unique_ptr<Files> MakeSystemFiles() { return std::make_unique<PosixFiles>(); }

std::string ExecutableDirectory() {
#ifdef __EMSCRIPTEN__
  return "/program";  // where the page's own files (help.dat) are embedded
#else
  std::string path(4096, '\0');
  const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
  if (length <= 0 || static_cast<size_t>(length) == path.size()) return "";
  path.resize(static_cast<size_t>(length));
  const size_t slash = path.find_last_of('/');
  return slash == 0 ? "/" : path.substr(0, slash);
#endif
}

void WriteFailsPastFileSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace radix
