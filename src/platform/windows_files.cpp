// The file rules on Windows (platform/text_file.h): names are UTF-8 and are
// given to Windows as UTF-16; a link there is a reparse point, which is opened
// as itself (FILE_FLAG_OPEN_REPARSE_POINT) and refused; devices (NUL, CON,
// COM1...) and directories are refused as on Linux. The reasons are the
// program's own Russian words, never the system's, whose language is that of
// the Windows installed.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <string>

#include "platform/text_file.h"
#include "platform/windows_text.h"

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

[[noreturn]] void FailWith(const std::string& name, const char* action, DWORD error) {
  FailFileOperation(name, action, ReasonText(error));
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
struct NameLook {
  bool taken = false;
  DWORD error = 0;
  std::string reason;
};

NameLook LookAt(const std::string& name) {
  const std::wstring wide = WideFromUtf8(name);
  HANDLE handle = CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle != INVALID_HANDLE_VALUE) {
    NameLook look{true, 0, NotRegularReason(handle)};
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
[[noreturn]] void FailOpening(const std::string& name, const char* action, DWORD error) {
  const NameLook look = LookAt(name);
  if (!look.reason.empty()) FailFileOperation(name, action, look.reason);
  FailWith(name, action, error);
}

HANDLE HandleOf(std::FILE* file) { return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file))); }

}  // namespace

bool FileExists(const std::string& name) {
  const NameLook look = LookAt(name);
  return look.taken && look.reason.empty();
}

bool NameTaken(const std::string& name) {
  const NameLook look = LookAt(name);
  if (!look.taken && !IsMissing(look.error)) FailWith(name, "проверить", look.error);
  return look.taken;
}

void RefuseAllButRegular(const std::string& name, const char* action) {
  const NameLook look = LookAt(name);
  if (!look.reason.empty()) FailFileOperation(name, action, look.reason);
}

void RemoveFile(const std::string& name) { DeleteFileW(WideFromUtf8(name).c_str()); }

void MoveFileOver(const std::string& from, const std::string& to, const char* action) {
  if (!MoveFileExW(WideFromUtf8(from).c_str(), WideFromUtf8(to).c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    const DWORD error = GetLastError();
    RemoveFile(from);
    FailWith(to, action, error);
  }
}

// flags are those of open(2): O_RDONLY, O_WRONLY | O_APPEND, or O_WRONLY |
// O_CREAT | O_EXCL (a new file only).
bool TextFile::Open(const std::string& name, int flags, const char* action) {
  if (file_ != nullptr) Close();
  name_ = name;
  const bool reading = (flags & O_ACCMODE) == O_RDONLY;
  const bool exclusive = (flags & O_EXCL) != 0;
  const bool appending = (flags & O_APPEND) != 0;
  HANDLE handle = CreateFileW(WideFromUtf8(name).c_str(), reading ? GENERIC_READ : GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              exclusive ? CREATE_NEW : OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (exclusive && (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS || LookAt(name).taken)) {
      return false;
    }
    FailOpening(name, action, error);
  }
  if (const std::string reason = NotRegularReason(handle); !reason.empty()) {
    CloseHandle(handle);
    if (exclusive) return false;  // a device's name is taken too
    FailFileOperation(name, action, reason);
  }
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle),
                                 reading ? _O_RDONLY : _O_WRONLY | (appending ? _O_APPEND : 0));
  if (fd < 0) {
    CloseHandle(handle);
    FailFileOperation(name, action, EMFILE);
  }
  file_ = _fdopen(fd, reading ? "rb" : appending ? "ab" : "wb");
  if (file_ == nullptr) {
    const int error = errno;
    _close(fd);
    Fail(action, error);
  }
  return true;
}

void TextFile::Create(const std::string& name) {
  RefuseAllButRegular(name, "создать");
  if (FileExists(name) && !DeleteFileW(WideFromUtf8(name).c_str())) FailWith(name, "создать", GetLastError());
  // Taken again since: someone else is making files under this name.
  if (!CreateNew(name)) FailFileOperation(name, "создать", EEXIST);
}

void TextFile::Sync() {
  if (std::fflush(file_) != 0) Fail("записать", errno);
  if (!FlushFileBuffers(HandleOf(file_))) FailWith(name_, "записать", GetLastError());
}

long long TextFile::Size() {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(HandleOf(file_), &size)) FailWith(name_, "прочитать", GetLastError());
  return size.QuadPart;
}
