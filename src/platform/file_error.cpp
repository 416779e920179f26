#include "platform/file_error.h"

#include <cerrno>

namespace radix {

std::string FileErrorText(const FileError& error) {
  return "не удалось " + error.action + " " + error.name + ": " + error.reason;
}

void EndWithFileError(const FileError& error) { EndProgram(2, "radix: " + FileErrorText(error)); }

// Every reason the program gives is its own Russian wording: a system
// message in English never reaches the user.
std::string ErrnoReason(int error) {
  switch (error) {
    case EISDIR: return "Это каталог";
    case ENOTDIR: return "Часть пути не является каталогом";
    case EACCES: return "Отказано в доступе";
    case EPERM: return "Операция не позволена";
    case ENOENT: return "Нет такого файла или каталога";
    case EEXIST: return "Файл с таким именем уже есть";
    case ENOTEMPTY: return "Каталог не пуст";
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

}  // namespace radix
