// The four user settings and their file config.ini (CP1251, CR LF), in the
// current directory.
#pragma once

#include <cstdint>

struct SettingsRecord {
  uint8_t MainColor;   // ordinary text, menu items, the selector's mark
  uint8_t ErrorColor;  // error messages
  uint8_t InfoColor;   // titles, hints, the user's typing, highlighted values
  uint8_t Precision;   // digits after the point in fractional results, 0 to 8
};

extern SettingsRecord Settings;

inline constexpr const char* kConfigFileName = "config.ini";

void SetDefaultSettings();
void SaveSettings();
// Reads config.ini; when it is missing, writes the defaults and tells the user first.
void LoadSettings();
// Precision as the operations use it: a hand-edited value above 8 works as 8.
int EffectivePrecision();
