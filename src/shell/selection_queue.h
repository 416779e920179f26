// The queue of pending menu selections: entries of an item number in decimal
// and "/" ("2/3/"), the outermost menu first. An operation that ends replaces
// it whole; the queue-driven menus take one entry each.
#pragma once

#include <cstdint>
#include <string>

extern std::string SelectionQueue;

// Removes the first entry from path and gives its number (kept to 8 bits).
// The path must not be empty and its first entry must end with "/".
uint8_t TakeQueuedSelection(std::string& path);
