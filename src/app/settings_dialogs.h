// The settings menu, the colour picker and the precision dialog. Changes take
// effect in the session's settings at once; only "Применить" and "ОК" write
// config.ini, and "Отмена" or Esc read it back.
#pragma once

#include <cstdint>

namespace radix {

class SelectionQueue;
struct Session;

// Item 4 of the main menu; returns on "ОК", "Отмена" or Esc.
void RunSettingsMenu(Session& session, SelectionQueue& queue);
// Lets the user pick colour 1 to 15 for one colour setting, changed in place.
void ChooseColor(Session& session, uint8_t& setting, SelectionQueue& queue);
// Asks for a new precision until a whole number from 0 to 8 is typed.
void AskPrecision(Session& session);

}  // namespace radix
