// The one menu selector: a mark "->" moved with the up and down arrows over
// items already drawn on rows 2 to count + 1, Enter to choose, Esc to leave.
#pragma once

#include <cstdint>

// Gives 1..count on Enter, count + 1 on Esc. Leaves MainColor set and no mark.
uint8_t SelectMenuItem(uint8_t count);

// The rule of the queue-driven menus: the next queued selection when the
// SelectionQueue holds one, otherwise the user's choice with SelectMenuItem.
uint8_t GetMenuSelection(uint8_t count);
