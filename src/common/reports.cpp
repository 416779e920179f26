#include "common/reports.h"

uint8_t ReportCounter = 0;
