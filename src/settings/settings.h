// The settings in force for the operations that still read them from here:
// one record, kept by the program and loaded and saved through ui/settings.h.
#pragma once

#include "ui/settings.h"

extern SettingsRecord Settings;

void SetDefaultSettings();
void SaveSettings();
// Reads config.ini; when it is missing, writes the defaults and tells the user first.
void LoadSettings();
// Precision as the operations use it: a hand-edited value above 8 works as 8.
int EffectivePrecision();
