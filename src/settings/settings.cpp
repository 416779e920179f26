/*
 * Holds the one settings record in memory and hands it to the overloads that do the work.
 */
#include "settings/settings.h"

#include "platform/console.h"

SettingsRecord Settings = kDefaultSettings;

void SetDefaultSettings() { Settings = kDefaultSettings; }

void SaveSettings() { SaveSettings(Settings); }

void LoadSettings() { Settings = LoadSettings(Con()); }

int EffectivePrecision() { return EffectivePrecision(Settings); }
