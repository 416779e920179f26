// The help viewer over any help.dat, driven by a few scripted keys.
//
// Input: a byte with the number of keys, that many key bytes, then the file.
// The viewer must return (after its message of a damaged file, when it says
// so) or end for lack of keys; nothing else.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/help_location.h"
#include "app/help_view.h"
#include "core/code_pages.h"
#include "platform/files.h"
#include "platform/program_exit.h"
#include "scratch_directory.h"
#include "testing/test_console.h"
#include "ui/reports.h"
#include "ui/session.h"

using namespace radix;

namespace {

void Check(bool condition, const char* what) {
  if (!condition) {
    fprintf(stderr, "property broken: %s\n", what);
    abort();
  }
}

// The keys a user presses in the viewer: Enter, Down, Up, Esc, another key.
void AddKey(TestConsole& console, uint8_t byte) {
  switch (byte % 5) {
    case 0: console.AddKeys({Key::Enter}); break;
    case 1: console.AddKeys({Key::Extended, Key::Down}); break;
    case 2: console.AddKeys({Key::Extended, Key::Up}); break;
    case 3: console.AddKeys({Key::Esc}); break;
    default: console.AddKeys({'x'}); break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const size_t keys = std::min<size_t>(data[0] % 24, size - 1);
  EnterScratchDirectory();
  WriteScratchFile(kHelpFileName, data + 1 + keys, size - 1 - keys);

  TestConsole console;
  SettingsRecord settings = kDefaultSettings;
  ReportNumbering reports;
  // The help file is a real one, in the scratch directory.
  const std::unique_ptr<Files> files = MakeSystemFiles();
  ScratchFile scratch;
  Session session{console, *files, settings, reports, scratch};
  for (size_t i = 0; i < keys; ++i) AddKey(console, data[1 + i]);
  try {
    if (!ShowHelp(session, std::filesystem::current_path().string())) {
      const std::string damaged = ScreenText("ОШИБКА, файл help.dat пуст или повреждён. Справка недоступна.");
      Check(console.Screen().RowText(1) == damaged, "a damaged file is named on the screen");
    }
  } catch (const ProgramExit& exit) {
    Check(exit.code == 1, "the viewer ends only for lack of keys");
  }
  return 0;
}
