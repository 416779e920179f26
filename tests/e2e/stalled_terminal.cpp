// Runs the program on a terminal of its own (a pseudo-terminal of 80 x 25)
// whose reader stops, then signals it:
//   stalled_terminal SIGNAL TEXT KEYS PROGRAM
// Once the program has shown TEXT, its output is no longer read and KEYS are
// sent over and over until the terminal takes no more of them for a second:
// the program no longer reads its keys, it is blocked in writing to the
// terminal. Then SIGNAL (a number) is sent, and the answer is how the program
// ended, how long after the signal, and whether the terminal's modes are as
// they were before it started: "code=143 ms=12 modes=same" ("code=none" when
// it has not ended within 2 s; it is then killed).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

bool SameModes(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
         std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

// The program in a session of its own, the terminal its controlling one.
pid_t Start(const char* slave_path, const char* program) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  setsid();
  const int slave = open(slave_path, O_RDWR);
  if (slave < 0) _exit(120);
  for (int fd = 0; fd <= 2; ++fd) dup2(slave, fd);
  setenv("TERM", "xterm", 1);
  execl(program, program, static_cast<char*>(nullptr));
  _exit(121);
}

bool ReadUntilShown(int master, const std::string& text) {
  std::string shown;
  const Clock::time_point end = Clock::now() + std::chrono::seconds(5);
  while (shown.find(text) == std::string::npos) {
    if (Clock::now() > end) return false;
    pollfd input{master, POLLIN, 0};
    if (poll(&input, 1, 100) != 1) continue;
    char buffer[4096];
    const ssize_t got = read(master, buffer, sizeof buffer);
    if (got <= 0) return false;
    shown.append(buffer, static_cast<size_t>(got));
  }
  return true;
}

// Sends the keys over and over, an unbroken stream, until the terminal has
// taken none of them for a second.
void SendUntilRefused(int master, const std::string& keys) {
  size_t at = 0;
  for (;;) {
    for (ssize_t sent; (sent = write(master, keys.data() + at, keys.size() - at)) > 0;) {
      at = (at + static_cast<size_t>(sent)) % keys.size();
    }
    pollfd output{master, POLLOUT, 0};
    if (poll(&output, 1, 1000) == 0) return;
  }
}

// The exit code of the program (128 + the signal that ended it) and how long
// it took to end; -1 when it has not ended within 2 s.
int WaitForEnd(pid_t pid, long& elapsed_ms) {
  const Clock::time_point start = Clock::now();
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (Clock::now() - start > std::chrono::seconds(2)) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    usleep(500);
  }
  elapsed_ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s SIGNAL TEXT KEYS PROGRAM\n", argv[0]);
    return 2;
  }
  const int master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return 1;
  const std::string slave_path = ptsname(master);
  const winsize size{25, 80, 0, 0};
  ioctl(master, TIOCSWINSZ, &size);
  const int slave = open(slave_path.c_str(), O_RDWR | O_NOCTTY);
  termios before{};
  if (slave < 0 || tcgetattr(slave, &before) != 0) return 1;

  const pid_t pid = Start(slave_path.c_str(), argv[4]);
  if (!ReadUntilShown(master, argv[2])) {
    std::printf("not shown: %s\n", argv[2]);
    kill(pid, SIGKILL);
    return 1;
  }
  SendUntilRefused(master, argv[3]);
  kill(pid, std::atoi(argv[1]));
  long elapsed_ms = 0;
  const int code = WaitForEnd(pid, elapsed_ms);
  termios after{};
  tcgetattr(slave, &after);
  if (code < 0) {
    std::printf("code=none\n");
  } else {
    std::printf("code=%d ms=%ld modes=%s\n", code, elapsed_ms, SameModes(before, after) ? "same" : "changed");
  }
  return 0;
}
