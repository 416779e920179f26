// The settings menu, the colour picker and the precision dialog. Changes take
// effect in memory at once; only "Применить" and "ОК" write config.ini, and
// "Отмена" or Esc read it back.
#pragma once

#include <cstdint>

void SettingsMenu();
// Lets the user pick colour 1 to 15 for one colour setting, changed in place.
void ChooseColor(uint8_t& setting);
// Asks for a new Precision until a whole number from 0 to 8 is typed.
void AskPrecision();
