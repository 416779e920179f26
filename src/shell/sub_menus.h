// The three operation sub-menus of the main menu. Each starts one operation
// (or none) and returns; it is shown again only when the main menu calls it again.
#pragma once

void ConversionMenu();
void ArithmeticMenu();
void TextCodingMenu();
