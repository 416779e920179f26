#include "textcode/text_coding.h"

void EncodeText(CodeTable) {}

void DecodeCodes(CodeTable) {}
