#include "shell/sub_menus.h"

#include <string>

#include "arith/addition.h"
#include "arith/code_division.h"
#include "arith/division.h"
#include "arith/multiplication.h"
#include "core/real.h"
#include "convert/binary_to_octal_hex.h"
#include "convert/convert_from_decimal.h"
#include "convert/convert_to_decimal.h"
#include "convert/machine_codes.h"
#include "convert/octal_hex_to_binary.h"
#include "shell/menu_drawing.h"
#include "shell/selector.h"
#include "textcode/text_coding.h"

namespace {
// Where the interactive conversions leave their results; nothing reads them.
std::string conversion_text_place;
Real conversion_value_place = 0;
}  // namespace

void ConversionMenu() {
  DrawMenu("Перевод чисел из одной системы счисления в другую",
           {"   Перевод чисел из десятичной системы счисления в любую",
            "   Перевод чисел из любой системы счисления в десятичную",
            "   Перевод чисел из двоичой системы счисления в шестнадцатеричную",
            "   Перевод чисел из двоичой системы счисления в восьмеричную",
            "   Перевод чисел из шестнадцатеричой системы счисления в двоичную",
            "   Перевод чисел из восьмеричой системы счисления в двоичную",
            "   Получение обратного двоичного кода числа", "   Назад"});
  switch (GetMenuSelection(8)) {
    case 1: ConvertFromDecimal(0, 0, conversion_text_place, true); break;
    case 2: ConvertToDecimal(0, "", conversion_value_place, true); break;
    case 3: ConvertBinaryToOctalHex(16); break;
    case 4: ConvertBinaryToOctalHex(8); break;
    case 5: ConvertOctalHexToBinary(16); break;
    case 6: ConvertOctalHexToBinary(8); break;
    case 7: ConvertToMachineCode(); break;
    default: break;
  }
}

void ArithmeticMenu() {
  DrawMenu("Арифметические операции в разных системах счисления",
           {"   Сложение чисел в любой системе счисления, с переводом из десятичной",
            "   Сложение чисел в любой системе счисления напрямую",
            "   Умножение чисел в любой системе счисления, с переводом из десятичной",
            "   Умножение чисел в любой системе счисления напрямую",
            "   Деление чисел в любой системе счисления, с переводом из десятичной",
            "   Деление чисел в любой системе счисления напрямую",
            "   Деление чисел в двоичной системе счисления, с переводом из десятичной",
            "   Деление чисел в двоичной системе счисления напрямую", "   Назад"});
  switch (GetMenuSelection(9)) {
    case 1: AddNumbers(0, false); break;
    case 2: AddNumbers(0, true); break;
    case 3: MultiplyNumbers(0, false); break;
    case 4: MultiplyNumbers(0, true); break;
    case 5: DivideNumbers(0, false); break;
    case 6: DivideNumbers(0, true); break;
    case 7: DivideBinaryWithCodes(false); break;
    case 8: DivideBinaryWithCodes(true); break;
    default: break;
  }
}

void TextCodingMenu() {
  DrawMenu("Кодирование текста по таблице ASCII",
           {"   Кодирование по DOS'овской ASCII", "   Кодирование по Windows'овской ASCII",
            "   Декодирование по DOS'овской ASCII", "   Декодирование по Windows'овской ASCII",
            "   Назад"});
  switch (GetMenuSelection(5)) {
    case 1: EncodeText(DosTable); break;
    case 2: EncodeText(WindowsTable); break;
    case 3: DecodeCodes(DosTable); break;
    case 4: DecodeCodes(WindowsTable); break;
    default: break;
  }
}
