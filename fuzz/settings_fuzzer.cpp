// The config.ini reader on any file contents: it ends normally or through the
// orderly file failure (code 2), and what it reads is saved and read back alike.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/program_exit.h"
#include "scratch_directory.h"
#include "testing/test_console.h"
#include "ui/settings.h"

using namespace radix;

namespace {

void Check(bool condition, const char* what) {
  if (!condition) {
    fprintf(stderr, "property broken: %s\n", what);
    abort();
  }
}

bool SameSettings(const SettingsRecord& a, const SettingsRecord& b) {
  return a.main_color == b.main_color && a.error_color == b.error_color && a.info_color == b.info_color &&
         a.precision == b.precision;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EnterScratchDirectory();
  WriteScratchFile(kConfigFileName, data, size);
  TestConsole console;  // no keys: a present file is read without waiting for one
  try {
    const SettingsRecord loaded = LoadSettings(console);
    SaveSettings(loaded);
    Check(SameSettings(LoadSettings(console), loaded), "settings saved and read back are the same");
  } catch (const ProgramExit& exit) {
    Check(exit.code == 2 && !exit.message.empty(), "a file that cannot be read ends as a file failure");
  }
  return 0;
}
