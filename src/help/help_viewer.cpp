#include "help/help_viewer.h"

void ShowHelp() {}
