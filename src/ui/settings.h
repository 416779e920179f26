// The four user settings and their file config.ini (CP1251, CR LF), in the
// current directory: one line each, "key = value", read by the "=" signs alone.
#pragma once

#include <cstdint>
#include <string>

namespace radix {

class Console;

struct SettingsRecord {
  uint8_t main_color;   // ordinary text, menu items, the selector's mark
  uint8_t error_color;  // error messages
  uint8_t info_color;   // titles, hints, the user's typing, highlighted values
  uint8_t precision;    // digits after the point in fractional results, 0 to 8
};

inline constexpr SettingsRecord kDefaultSettings = {10, 4, 13, 3};
inline constexpr const char* kConfigFileName = "config.ini";

// config.ini is replaced only by a whole new file (written beside it and
// renamed over it): a failure on the way leaves the old one as it was.
void SaveSettings(const SettingsRecord& settings);
// Reads config.ini. When it is missing, the defaults are written and the user
// is told so on the console (a key is awaited). A file that ends early gives
// the defaults for the rest; a damaged one (no whole number after an "=", more
// than 64 KiB) ends the program with a line that names the fault.
SettingsRecord LoadSettings(Console& console);
// config.ini as read, or why it cannot be: one line that names what is wrong
// with it (a missing, unreadable or damaged file).
struct SettingsReading {
  SettingsRecord settings = kDefaultSettings;
  std::string fault;  // empty when the file was read
};
// Reads config.ini, which must be there, and writes nothing.
SettingsReading ReadSettings();
// The same, but a missing, unreadable or damaged file ends the program as above.
SettingsRecord ReadSettingsFile();
// Precision as the exercises use it: a hand-edited value above 8 works as 8.
int EffectivePrecision(const SettingsRecord& settings);

}  // namespace radix
