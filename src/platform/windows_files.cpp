// The files on Windows (platform/files.h): names are UTF-8 and are
// given to Windows as UTF-16; a link there is a reparse point, which is opened
// as itself (FILE_FLAG_OPEN_REPARSE_POINT) and refused; devices (NUL, CON,
// COM1...) and directories are refused as on Linux. The reasons are the
// program's own Russian words, never the system's, whose language is that of
// the Windows installed.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/files.h"
#include "platform/windows_text.h"

namespace radix {

namespace {

const char kLinkReason[] = "Это символическая ссылка, а не обычный файл";
const char kDirectoryReason[] = "Это каталог";
const char kDeviceReason[] = "Это устройство, а не обычный файл";

std::string ReasonText(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return "Нет такого файла или каталога";
    case ERROR_ACCESS_DENIED: return "Отказано в доступе";
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return "Файл занят другой программой";
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return "Файл с таким именем уже есть";
    case ERROR_DIR_NOT_EMPTY: return "Каталог не пуст";
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return "На устройстве не осталось свободного места";
    case ERROR_WRITE_PROTECT: return "Диск защищён от записи";
    case ERROR_NOT_READY: return "Устройство не готово";
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_DIRECTORY: return "Недопустимое имя файла";
    case ERROR_FILENAME_EXCED_RANGE: return "Слишком длинное имя файла";
    case ERROR_TOO_MANY_OPEN_FILES: return "Слишком много открытых файлов";
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return "Недостаточно памяти";
    case ERROR_NOT_SAME_DEVICE: return "Файлы на разных дисках";
    case ERROR_NETNAME_DELETED:
    case ERROR_BAD_NETPATH: return "Файл на сетевом диске больше недоступен";
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_GEN_FAILURE: return "Ошибка ввода-вывода";
    default: return "Системная ошибка номер " + std::to_string(error);
  }
}

FileError ErrorOf(const std::string& name, const char* action, DWORD error) {
  return {name, action, ReasonText(error)};
}

// Why something of these attributes is no regular file; "" when it is one.
std::string NotRegularReason(DWORD attributes) {
  if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) return kLinkReason;
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return kDirectoryReason;
  if (attributes & FILE_ATTRIBUTE_DEVICE) return kDeviceReason;
  return "";
}

// What the open handle leads to, when it is no regular file on a disk.
std::string NotRegularReason(HANDLE handle) {
  if (GetFileType(handle) != FILE_TYPE_DISK) return kDeviceReason;
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(handle, &info)) return "";
  return NotRegularReason(info.dwFileAttributes);
}

bool IsMissing(DWORD error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }

// What stands under a name, looked at without following a link: whether
// anything does (else error says why not), and why it is no regular file
// ("" when it is one). The name is opened for no access at all, so that a
// device (NUL, CON, COM1...) shows as one.
struct WindowsNameLook {
  bool taken = false;
  DWORD error = 0;
  std::string reason;
};

WindowsNameLook LookAt(const std::string& name) {
  const std::wstring wide = WideFromUtf8(name);
  HANDLE handle = CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle != INVALID_HANDLE_VALUE) {
    WindowsNameLook look{true, 0, NotRegularReason(handle)};
    CloseHandle(handle);
    return look;
  }
  const DWORD error = GetLastError();
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) return {true, 0, NotRegularReason(attributes)};
  return {false, error, ""};
}

// Why opening failed: when something other than a regular file stands under
// the name (a directory gives "access denied"), say what it is.
FileError OpeningError(const std::string& name, const char* action, DWORD error) {
  const WindowsNameLook look = LookAt(name);
  if (!look.reason.empty()) return {name, action, look.reason};
  return ErrorOf(name, action, error);
}

HANDLE HandleOf(std::FILE* file) { return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file))); }

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// A handle of one of the program's own files, checked to be a regular file,
// and for writing one of one name; INVALID_HANDLE_VALUE with the fault
// otherwise (or with name_taken, for a new file whose name is taken).
HANDLE OpenOwn(const std::string& name, DWORD access, DWORD disposition, const char* action, FileFault& fault,
               bool& name_taken) {
  const bool exclusive = disposition == CREATE_NEW;
  HANDLE handle = CreateFileW(WideFromUtf8(name).c_str(), access, kShareAll, nullptr, disposition,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (exclusive && (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS || LookAt(name).taken)) {
      name_taken = true;
    } else {
      fault = OpeningError(name, action, error);
    }
    return INVALID_HANDLE_VALUE;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  if (const std::string reason = NotRegularReason(handle); !reason.empty()) {
    if (exclusive) {
      name_taken = true;  // a device's name is taken too
    } else {
      fault = FileError{name, action, reason};
    }
  } else if (access != GENERIC_READ && GetFileInformationByHandle(handle, &info) && info.nNumberOfLinks != 1) {
    fault = FileError{name, action, kNotOwnFileReason};
  }
  if (fault || name_taken) {
    CloseHandle(handle);
    return INVALID_HANDLE_VALUE;
  }
  return handle;
}

// Reads at most most_bytes and one more from the handle, and closes it; a
// pipe whose writer has gone has ended.
WholeFile ReadAll(HANDLE handle, const std::string& name, size_t most_bytes) {
  WholeFile whole;
  char buffer[65536];
  while (whole.bytes.size() <= most_bytes) {
    const DWORD wanted = static_cast<DWORD>(std::min(sizeof buffer, most_bytes + 1 - whole.bytes.size()));
    DWORD got = 0;
    if (!ReadFile(handle, buffer, wanted, &got, nullptr)) {
      const DWORD error = GetLastError();
      if (error != ERROR_BROKEN_PIPE && error != ERROR_HANDLE_EOF) whole.fault = ErrorOf(name, "прочитать", error);
      break;
    }
    if (got == 0) break;
    whole.bytes.append(buffer, got);
  }
  CloseHandle(handle);
  whole.too_large = whole.bytes.size() > most_bytes;
  return whole;
}

// The locks on tempfile.tmp are byte ranges far past anything it holds (a
// locked range cannot be written through another handle on Windows), one
// byte each: an instance holds the first shared while it runs and takes the
// second alone while it appends.
constexpr DWORD kLockOffsetHigh = 0x100;  // 1 TiB
constexpr DWORD kRunningByte = 0;
constexpr DWORD kAppendingByte = 1;

bool Lock(HANDLE handle, DWORD byte, DWORD flags) {
  OVERLAPPED at{};
  at.Offset = byte;
  at.OffsetHigh = kLockOffsetHigh;
  return LockFileEx(handle, flags, 0, 1, 0, &at);
}

void Unlock(HANDLE handle, DWORD byte) {
  OVERLAPPED at{};
  at.Offset = byte;
  at.OffsetHigh = kLockOffsetHigh;
  UnlockFileEx(handle, 0, 1, 0, &at);
}

struct Identity {
  bool known = false;
  std::uint64_t device = 0;
  std::uint64_t file_id = 0;
  DWORD links = 0;
};

Identity IdentityOf(HANDLE handle) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(handle, &info)) return {};
  return {true, info.dwVolumeSerialNumber, (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow,
          info.nNumberOfLinks};
}

// Whether the name still leads to the file open as handle.
bool NameLeadsTo(const std::string& name, HANDLE handle) {
  HANDLE by_name = CreateFileW(WideFromUtf8(name).c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                               FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (by_name == INVALID_HANDLE_VALUE) return false;
  const Identity named = IdentityOf(by_name);
  CloseHandle(by_name);
  const Identity open = IdentityOf(handle);
  return named.known && open.known && named.device == open.device && named.file_id == open.file_id;
}

// A file open for writing through the C runtime's stdio, whose buffer holds the small writes.
class WindowsWritableFile final : public WritableFile {
 public:
  WindowsWritableFile(std::FILE* file, std::string name) : file_(file), name_(std::move(name)) {}
  ~WindowsWritableFile() override {
    if (file_ != nullptr) std::fclose(file_);
  }

  FileFault Write(std::string_view bytes) override {
    if (bytes.empty()) return {};  // an empty view may have no data at all
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
      return FileError{name_, "записать в", ErrnoReason(errno)};
    }
    return {};
  }

  FileFault Sync() override {
    if (std::fflush(file_) != 0) return FileError{name_, "записать", ErrnoReason(errno)};
    if (!FlushFileBuffers(HandleOf(file_))) return ErrorOf(name_, "записать", GetLastError());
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
    if (failed) return FileError{name_, "записать", ErrnoReason(error)};
    return {};
  }

  bool StillEmptyUnderName() override {
    LARGE_INTEGER size{};
    return std::fflush(file_) == 0 && GetFileSizeEx(HandleOf(file_), &size) && size.QuadPart == 0 &&
           NameLeadsTo(name_, HandleOf(file_));
  }

 private:
  std::FILE* file_;
  std::string name_;
};

class WindowsSharedFile final : public SharedFile {
 public:
  ~WindowsSharedFile() override {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  FileFault Open(const std::string& name);
  FileFault Append(std::string_view bytes) override;

 private:
  std::string name_;
  HANDLE handle_ = INVALID_HANDLE_VALUE;  // the file held open for the run
  std::uint64_t device_ = 0;
  std::uint64_t file_id_ = 0;
};

FileFault WindowsSharedFile::Open(const std::string& name) {
  constexpr int kMostTries = 100;
  name_ = name;
  const std::wstring wide = WideFromUtf8(name);
  for (int i = 0; i < kMostTries; ++i) {
    HANDLE handle = CreateFileW(wide.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return OpeningError(name, "создать", GetLastError());
    if (const std::string reason = NotRegularReason(handle); !reason.empty()) {
      CloseHandle(handle);
      return FileError{name, "создать", reason};
    }
    if (Lock(handle, kRunningByte, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY)) {
      // No other instance runs here: what the file holds is a past run's.
      if (IdentityOf(handle).links != 1) {
        CloseHandle(handle);
        DeleteFileW(wide.c_str());
        continue;
      }
      LARGE_INTEGER start{};
      if (!SetFilePointerEx(handle, start, nullptr, FILE_BEGIN) || !SetEndOfFile(handle)) {
        const DWORD error = GetLastError();
        CloseHandle(handle);
        return ErrorOf(name, "создать", error);
      }
      Unlock(handle, kRunningByte);
    }
    Lock(handle, kRunningByte, 0);
    // The name may have been given to a new file while the lock was awaited.
    if (!NameLeadsTo(name, handle)) {
      CloseHandle(handle);
      continue;
    }
    const Identity identity = IdentityOf(handle);
    if (identity.links != 1) {
      CloseHandle(handle);
      return FileError{name, "создать", kNotOwnFileReason};
    }
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    handle_ = handle;
    device_ = identity.device;
    file_id_ = identity.file_id;
    return {};
  }
  return ErrorOf(name_, "создать", ERROR_SHARING_VIOLATION);
}

FileFault WindowsSharedFile::Append(std::string_view bytes) {
  const char* const kAction = "открыть для дополнения";
  FileFault fault;
  bool taken = false;
  HANDLE handle = OpenOwn(name_, FILE_APPEND_DATA, OPEN_EXISTING, kAction, fault, taken);
  if (handle == INVALID_HANDLE_VALUE) return fault;
  const Identity identity = IdentityOf(handle);
  if (!identity.known || identity.device != device_ || identity.file_id != file_id_) {
    fault = FileError{name_, kAction, kNotOwnFileReason};
  } else if (!Lock(handle, kAppendingByte, LOCKFILE_EXCLUSIVE_LOCK)) {
    fault = ErrorOf(name_, kAction, GetLastError());
  } else {
    while (!bytes.empty() && !fault) {
      DWORD put = 0;
      if (!WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &put, nullptr)) {
        fault = ErrorOf(name_, "записать в", GetLastError());
      }
      bytes.remove_prefix(put);
    }
    Unlock(handle, kAppendingByte);
  }
  CloseHandle(handle);
  return fault;
}

bool IsDirectoryName(const std::string& name) {
  const DWORD attributes = GetFileAttributesW(WideFromUtf8(name).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

class WindowsFiles final : public Files {
 public:
  bool FileExists(const std::string& name) override {
    const WindowsNameLook look = LookAt(name);
    return look.taken && look.reason.empty();
  }

  NameLook LookAtName(const std::string& name) override {
    const WindowsNameLook look = LookAt(name);
    if (!look.taken && !IsMissing(look.error)) return {false, ErrorOf(name, "проверить", look.error)};
    return {look.taken, {}};
  }

  bool IsDirectory(const std::string& name) override { return IsDirectoryName(name); }

  FileFault RefuseAllButRegular(const std::string& name, const char* action) override {
    const WindowsNameLook look = LookAt(name);
    if (!look.reason.empty()) return FileError{name, action, look.reason};
    return {};
  }

  std::string PathInFolder(const std::string& folder, const std::string& name) override {
    return folder.ends_with('/') || folder.ends_with('\\') ? folder + name : folder + "\\" + name;
  }

  OpenedFile OpenOwnFile(const std::string& name, OpenMode mode) override {
    struct Way {
      DWORD access;
      DWORD disposition;
      int flags;
      const char* action;
      const char* stdio_mode;
    };
    static const Way kWays[] = {{GENERIC_WRITE, OPEN_EXISTING, _O_WRONLY | _O_APPEND, "открыть для дополнения", "ab"},
                                {GENERIC_WRITE, CREATE_NEW, _O_WRONLY, "создать", "wb"}};
    const Way& way = kWays[static_cast<int>(mode)];
    OpenedFile opened;
    HANDLE handle = OpenOwn(name, way.access, way.disposition, way.action, opened.fault, opened.name_taken);
    if (handle == INVALID_HANDLE_VALUE) return opened;
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), way.flags);
    if (fd < 0) {
      CloseHandle(handle);
      opened.fault = FileError{name, way.action, ErrnoReason(EMFILE)};
      return opened;
    }
    std::FILE* file = _fdopen(fd, way.stdio_mode);
    if (file == nullptr) {
      opened.fault = FileError{name, way.action, ErrnoReason(errno)};
      _close(fd);
      return opened;
    }
    opened.file = std::make_unique<WindowsWritableFile>(file, name);
    return opened;
  }

  FileFault MoveFileOver(const std::string& from, const std::string& to, const char* action) override {
    if (!MoveFileExW(WideFromUtf8(from).c_str(), WideFromUtf8(to).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      return ErrorOf(to, action, GetLastError());
    }
    return {};
  }

  Placing PlaceNewFile(const std::string& from, const std::string& to) override {
    Placing placing;
    if (MoveFileExW(WideFromUtf8(from).c_str(), WideFromUtf8(to).c_str(), MOVEFILE_WRITE_THROUGH)) return placing;
    const DWORD error = GetLastError();
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS || LookAt(to).taken) {
      placing.name_taken = true;
    } else {
      placing.fault = ErrorOf(to, "создать", error);
    }
    return placing;
  }

  void RemoveFile(const std::string& name) override { DeleteFileW(WideFromUtf8(name).c_str()); }

  FileFault MakeDirectories(const std::string& path) override {
    const size_t first = path.find_first_not_of("/\\");
    // A drive ("C:") is there already.
    size_t end = path.size() > 1 && path[1] == ':' ? path.find_first_of("/\\", 2) : first;
    while (end != std::string::npos && end < path.size()) {
      end = path.find_first_of("/\\", end);
      const std::string folder = path.substr(0, end);
      if (!CreateDirectoryW(WideFromUtf8(folder).c_str(), nullptr)) {
        const DWORD error = GetLastError();
        if (error != ERROR_ALREADY_EXISTS) return ErrorOf(folder, "создать", error);
        if (!IsDirectoryName(folder)) return ErrorOf(folder, "создать", ERROR_ALREADY_EXISTS);
      }
      if (end != std::string::npos) end = path.find_first_not_of("/\\", end);
    }
    return {};
  }

  FileFault MakeDirectory(const std::string& path) override {
    if (!CreateDirectoryW(WideFromUtf8(path).c_str(), nullptr)) return ErrorOf(path, "создать", GetLastError());
    return {};
  }

  FolderListing ListDirectory(const std::string& path) override {
    FolderListing listing;
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW(WideFromUtf8(PathInFolder(path, "*")).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
      listing.fault = ErrorOf(path, "прочитать", GetLastError());
      return listing;
    }
    do {
      const std::string name = Utf8FromWide(found.cFileName);
      if (name != "." && name != "..") listing.names.push_back(name);
    } while (FindNextFileW(search, &found));
    const DWORD error = GetLastError();
    if (error != ERROR_NO_MORE_FILES) listing.fault = ErrorOf(path, "прочитать", error);
    FindClose(search);
    return listing;
  }

  FileFault RenameEntry(const std::string& from, const std::string& to) override {
    if (!MoveFileExW(WideFromUtf8(from).c_str(), WideFromUtf8(to).c_str(), MOVEFILE_WRITE_THROUGH)) {
      return ErrorOf(to, "переместить в", GetLastError());
    }
    return {};
  }

  FileFault RemoveEmptyDirectory(const std::string& path) override {
    if (!RemoveDirectoryW(WideFromUtf8(path).c_str())) return ErrorOf(path, "удалить", GetLastError());
    return {};
  }

  FileFault SyncDirectory(const std::string&) override { return {}; }

  WholeFile ReadOwnFile(const std::string& name, size_t most_bytes) override {
    WholeFile whole;
    bool taken = false;
    HANDLE handle = OpenOwn(name, GENERIC_READ, OPEN_EXISTING, "открыть", whole.fault, taken);
    if (handle == INVALID_HANDLE_VALUE) return whole;
    return ReadAll(handle, name, most_bytes);
  }

  WholeFile ReadInputFile(const std::string& name, size_t most_bytes) override {
    HANDLE handle = CreateFileW(WideFromUtf8(name).c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return {{}, false, ErrorOf(name, "открыть", GetLastError())};
    return ReadAll(handle, name, most_bytes);
  }

  OpenedSharedFile OpenSharedFile(const std::string& name) override {
    auto shared = std::make_unique<WindowsSharedFile>();
    if (FileFault fault = shared->Open(name)) return {nullptr, std::move(fault)};
    return {std::move(shared), {}};
  }
};

}  // namespace

std::unique_ptr<Files> MakeSystemFiles() { return std::make_unique<WindowsFiles>(); }

std::string ExecutableDirectory() {
  // radix.exe runs from wherever it was unpacked (a USB stick): help.dat is beside it.
  std::wstring executable(MAX_PATH, L'\0');
  DWORD length;
  while ((length = GetModuleFileNameW(nullptr, executable.data(), static_cast<DWORD>(executable.size()))) ==
         executable.size()) {
    executable.resize(executable.size() * 2);
  }
  executable.resize(length);
  const size_t slash = executable.find_last_of(L"\\/");
  return slash == std::wstring::npos ? "" : Utf8FromWide(executable.substr(0, slash));
}

void WriteFailsPastFileSizeLimit() {}

}  // namespace radix
