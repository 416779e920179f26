#include "shell/selection_queue.h"

std::string SelectionQueue;

uint8_t TakeQueuedSelection(std::string& path) {
  uint8_t value = 0;
  size_t pos = 0;
  while (pos < path.size() && path[pos] != '/') {
    value = static_cast<uint8_t>(value * 10 + (static_cast<unsigned char>(path[pos]) - 48));
    ++pos;
  }
  path.erase(0, pos + 1);
  return value;
}
