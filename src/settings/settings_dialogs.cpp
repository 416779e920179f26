#include "settings/settings_dialogs.h"

void SettingsMenu() {}
