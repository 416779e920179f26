// The direct, inverse and complement binary codes of a number.
#pragma once

void ConvertToMachineCode();
