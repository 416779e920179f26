// Drawing a menu in the common layout: the title on row 1, item k on row k + 1.
#pragma once

#include <initializer_list>

// Clears the screen, writes the UTF-8 title in InfoColor and the items in MainColor.
void DrawMenu(const char* title, std::initializer_list<const char*> items);
