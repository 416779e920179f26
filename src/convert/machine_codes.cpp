#include "convert/machine_codes.h"

void ConvertToMachineCode() {}
