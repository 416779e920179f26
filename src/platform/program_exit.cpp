#include "platform/program_exit.h"

namespace radix {

void EndProgram(int code, std::string message) { throw ProgramExit{code, std::move(message)}; }

}  // namespace radix
