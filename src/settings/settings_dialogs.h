// The settings menu, the colour picker and the precision dialog.
#pragma once

void SettingsMenu();
