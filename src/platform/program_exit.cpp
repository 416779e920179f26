#include "platform/program_exit.h"

void EndProgram(int code, std::string message) { throw ProgramExit{code, std::move(message)}; }
