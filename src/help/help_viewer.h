// The help viewer over help.dat: a tree of menus whose leaves are pages.
#pragma once

void ShowHelp();
