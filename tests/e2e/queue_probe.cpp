// What the end-to-end tests need to know of a pipe or a terminal without
// asking the kernel where a process sleeps:
//   queue_probe queued FILE       bytes waiting to be read in FILE (a FIFO, or
//                                 a terminal's input queue)
//   queue_probe capacity FILE     how many bytes the pipe FILE holds at most
//   queue_probe stop-output TTY   stops the terminal's output, as Ctrl+S does
//   queue_probe fill FILE         writes into the pipe FILE until it is full
// FILE is opened without blocking and without becoming a controlling terminal.
#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

int OpenQuietly(const char* path) {
  const int fd = open(path, O_RDWR | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) std::perror(path);
  return fd;
}

int Queued(int fd) {
  int bytes = 0;
  if (ioctl(fd, FIONREAD, &bytes) != 0) return -1;
  return bytes;
}

// Gives how many bytes went in.
int Fill(int fd) {
  const char block[4096] = {};
  int written = 0;
  for (ssize_t got; (got = write(fd, block, sizeof block)) > 0 || (got < 0 && errno == EINTR);) {
    if (got > 0) written += static_cast<int>(got);
  }
  return written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s queued|capacity|fill|stop-output FILE\n", argv[0]);
    return 2;
  }
  const int fd = OpenQuietly(argv[2]);
  if (fd < 0) return 1;
  int answer = 0;
  if (std::strcmp(argv[1], "queued") == 0) {
    answer = Queued(fd);
  } else if (std::strcmp(argv[1], "capacity") == 0) {
    answer = fcntl(fd, F_GETPIPE_SZ);
  } else if (std::strcmp(argv[1], "fill") == 0) {
    answer = Fill(fd);
  } else if (std::strcmp(argv[1], "stop-output") == 0) {
    return tcflow(fd, TCOOFF) == 0 ? 0 : 1;
  } else {
    std::fprintf(stderr, "unknown question: %s\n", argv[1]);
    return 2;
  }
  if (answer < 0) {
    std::perror(argv[2]);
    return 1;
  }
  std::printf("%d\n", answer);
  return 0;
}
