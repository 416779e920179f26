#include "app/variant_files.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/staged_set.h"
#include "testing/fake_files.h"
#include "ui/word_arguments.h"

namespace radix {

namespace {

using Disk = std::map<std::string, std::string>;

const std::vector<TestFile> kSet = {
    {"вариант01.txt", "tasks 1"}, {"решения01.txt", "solutions 1"}, {"ключ.txt", "key"}};

// An earlier test of more variants than the new one, and a file of the teacher's own.
const Disk kEarlier = {{"8b/вариант01.txt", "old 1"},
                       {"8b/вариант02.txt", "old 2"},
                       {"8b/решения02.txt", "old s 2"},
                       {"8b/ключ.txt", "old key"},
                       {"8b/заметки.txt", "mine"}};
const Disk kNew = {{"8b/вариант01.txt", "tasks 1"},
                   {"8b/решения01.txt", "solutions 1"},
                   {"8b/ключ.txt", "key"},
                   {"8b/заметки.txt", "mine"}};

// The set written on the disk; the refusal, "" for none.
std::string WriteSet(FakeFiles& files, bool force) {
  try {
    std::vector<std::string> names;
    for (const TestFile& file : kSet) names.push_back(file.name);
    WriteTestFiles(
        files, names,
        [](const TestFileSink& add) {
          for (const TestFile& file : kSet) add(file);
        },
        "8b", force);
  } catch (const BadInput& bad) {
    return bad.message;
  }
  return "";
}

void PutDisk(FakeFiles& files, const Disk& disk) {
  files.MakeDirectories("8b");
  for (const auto& [name, bytes] : disk) files.Put(name, bytes);
}

// Nothing but the folders the test began with.
bool NoHiddenFolder(const FakeFiles& files) { return !files.Directories().contains("8b/.radix-набор"); }

// Every write, sync and rename of a set fails in its turn, into a new folder
// and over an earlier test: the command refuses, and the folder holds the
// earlier test exactly (its files beyond the new test's too) or, without
// one, nothing at all.
TEST(WriteTestFilesTest, AFailedWriteSyncOrRenameLeavesTheEarlierSetExactly) {
  for (const bool force : {false, true}) {
    const Disk earlier = force ? kEarlier : Disk{};
    for (const FileCall call : {FileCall::kWrite, FileCall::kSync, FileCall::kRename}) {
      FakeFiles whole_run;
      if (force) PutDisk(whole_run, earlier);
      ASSERT_EQ(WriteSet(whole_run, force), "");
      Disk written = kNew;
      if (!force) written.erase("8b/заметки.txt");
      ASSERT_EQ(whole_run.Contents(), written);
      ASSERT_TRUE(NoHiddenFolder(whole_run));
      const int calls = whole_run.Calls(call);
      ASSERT_GE(calls, static_cast<int>(kSet.size()));
      for (int nth = 1; nth <= calls; ++nth) {
        SCOPED_TRACE((force ? "over a set, " : "new, ") + std::to_string(static_cast<int>(call)) + " " +
                     std::to_string(nth));
        FakeFiles files;
        if (force) PutDisk(files, earlier);
        files.FailCall(call, "", nth);
        EXPECT_NE(WriteSet(files, force), "");
        EXPECT_EQ(files.Contents(), earlier);
        EXPECT_TRUE(NoHiddenFolder(files));
        EXPECT_EQ(files.Directories().contains("8b"), force);
      }
    }
  }
}

// A run killed after each change it makes in turn leaves what it left; the
// next run into the folder undoes it first and writes its own set whole,
// with nothing beside it.
TEST(WriteTestFilesTest, TheRunAfterAKilledOneWritesItsSetWhole) {
  FakeFiles whole_run;
  PutDisk(whole_run, kEarlier);
  const int before = whole_run.ChangesAsked();
  ASSERT_EQ(WriteSet(whole_run, true), "");
  const int changes = whole_run.ChangesAsked() - before;
  for (int killed_after = 0; killed_after < changes; ++killed_after) {
    SCOPED_TRACE("killed after change " + std::to_string(killed_after));
    FakeFiles files;
    PutDisk(files, kEarlier);
    files.StopAfter(killed_after);
    WriteSet(files, true);
    files.StopAfter(-1);
    EXPECT_EQ(WriteSet(files, true), "");
    EXPECT_EQ(files.Contents(), kNew);
    EXPECT_TRUE(NoHiddenFolder(files));
  }
}

// The journal undone as far as the moves went: an earlier file moved aside
// goes back, a new one in place goes into the hidden folder.
TEST(WriteTestFilesTest, AJournalIsUndoneAsFarAsItsMovesWent) {
  FakeFiles files;
  PutDisk(files, {{"8b/решения02.txt", "old s 2"}, {"8b/вариант01.txt", "new 1"}, {"8b/заметки.txt", "mine"}});
  files.MakeDirectories("8b/.radix-набор");
  files.Put("8b/.radix-набор/журнал",
            JournalText({{"вариант01.txt", "вариант02.txt", "решения02.txt"}, {"вариант01.txt", "ключ.txt"}}));
  files.Put("8b/.radix-набор/вариант01.txt.прежний", "old 1");
  files.Put("8b/.radix-набор/вариант02.txt.прежний", "old 2");
  files.Put("8b/.radix-набор/ключ.txt", "new key");
  EXPECT_EQ(WriteSet(files, false),
            "файл «8b/вариант01.txt» уже есть (--force заменит обычные файлы); ничего не записано");
  EXPECT_EQ(files.Contents(), (Disk{{"8b/вариант01.txt", "old 1"},
                                    {"8b/вариант02.txt", "old 2"},
                                    {"8b/решения02.txt", "old s 2"},
                                    {"8b/заметки.txt", "mine"}}));
  EXPECT_TRUE(NoHiddenFolder(files));
}

// A test of every form of result, its seed one no task holds.
GeneratedTest SmallTest(std::uint64_t seed) {
  GeneratedTest test{seed, 3, {}, {}};
  for (const char* name : {"to-base:2", "code:complement", "encode:windows:16", "decode:dos:16"})
    test.kinds.push_back(ParseTaskKind(name, test.precision));
  test.variants = DrawVariants(test.kinds, 3, seed);
  return test;
}

// The pupils' files and pages name no seed, the html's title neither (the
// browser prints it on every page); the key, the solutions and the key's
// page do.
TEST(TestFilesTest, TheSeedIsOnlyOnTheTeachersPages) {
  const std::string seed = "987654321";
  std::vector<TestFile> files;
  MakeTestFiles(SmallTest(std::stoull(seed)), false, [&](const TestFile& file) { files.push_back(file); });
  for (const TestFile& file : files) {
    SCOPED_TRACE(file.name);
    const bool teachers = file.name == "ключ.txt" || file.name.starts_with("решения");
    if (file.name == "варианты.html") {
      const size_t key_page = file.bytes.find("<section class=\"key\">");
      ASSERT_NE(key_page, std::string::npos);
      EXPECT_EQ(file.bytes.substr(0, key_page).find(seed), std::string::npos);
      EXPECT_NE(file.bytes.find(seed, key_page), std::string::npos);
      EXPECT_NE(file.bytes.find("<title>Контрольная работа</title>"), std::string::npos);
    } else {
      EXPECT_EQ(file.bytes.find(seed) != std::string::npos, teachers);
    }
  }
}

TEST(WriteTestFilesTest, AnEarlierTestIsKnownByItsNames) {
  for (const char* name :
       {"вариант01.txt", "решения99.txt", "задачи30.txt", "ключ.txt", "задания.txt", "варианты.html"})
    EXPECT_TRUE(IsTestFileName(name)) << name;
  for (const char* name : {"вариант1.txt", "вариант001.txt", "вариант0a.txt", "ключ.html", "заметки.txt", "task1.txt"})
    EXPECT_FALSE(IsTestFileName(name)) << name;
}

// A name taken refuses the whole set before anything is written.
TEST(WriteTestFilesTest, ATakenNameRefusesTheSetUnlessForced) {
  FakeFiles files;
  files.Put("8b/ключ.txt", "old key");
  EXPECT_EQ(WriteSet(files, false), "файл «8b/ключ.txt» уже есть (--force заменит обычные файлы); ничего не записано");
  EXPECT_EQ(files.Contents(), (Disk{{"8b/ключ.txt", "old key"}}));
  EXPECT_EQ(WriteSet(files, true), "");
  EXPECT_EQ(files.Contents().at("8b/ключ.txt"), "key");
}

}  // namespace

}  // namespace radix
