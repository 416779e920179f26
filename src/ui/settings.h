// The four user settings and their file config.ini (CP1251, CR LF), in the
// current directory: one line each, "key = value", read by the "=" signs alone.
#pragma once

#include <cstdint>
#include <string>

#include "core/real.h"
#include "platform/files.h"

namespace radix {

class Console;

struct SettingsRecord {
  uint8_t main_color;   // ordinary text, menu items, the selector's mark
  uint8_t error_color;  // error messages
  uint8_t info_color;   // titles, hints, the user's typing, highlighted values
  uint8_t precision;    // digits after the point in fractional results, 0 to 8
};

inline constexpr SettingsRecord kDefaultSettings = {10, 4, 13, kDefaultPrecision};
inline constexpr const char* kConfigFileName = "config.ini";

// config.ini is replaced only by a whole new file (written beside it and
// renamed over it): a failure on the way leaves the old one as it was.
FileFault SaveSettings(Files& files, const SettingsRecord& settings);

// The settings read, or the file fault that kept them from being read.
struct SettingsRead {
  SettingsRecord settings = kDefaultSettings;
  FileFault fault;
};
// Reads config.ini. When it is missing, the defaults are written and the user
// is told so on the console, in the main colour (a key is awaited). A file that ends early gives
// the defaults for the rest; a damaged one (no whole number after an "=", more
// than 64 KiB) ends the program with a line that names the fault.
SettingsRead LoadSettings(Console& console, Files& files);
// config.ini as read, or why it cannot be: the fault of a missing or
// unreadable file, or one line that names what is wrong in a damaged one.
struct SettingsReading {
  SettingsRecord settings = kDefaultSettings;
  FileFault file_fault;
  std::string damage;  // empty when the file was read whole
};
// Reads config.ini, which must be there, and writes nothing.
SettingsReading ReadSettings(Files& files);
// The same, but a damaged file ends the program as above; a missing or
// unreadable one is a fault.
SettingsRead ReadSettingsFile(Files& files);
// Precision as the exercises use it: a hand-edited value above 8 works as 8.
int EffectivePrecision(const SettingsRecord& settings);

}  // namespace radix
