#include "app/variant_files.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testing/fake_files.h"
#include "ui/word_arguments.h"

namespace radix {

namespace {

using Disk = std::map<std::string, std::string>;

const std::vector<TestFile> kSet = {
    {"вариант01.txt", "tasks 1"}, {"решения01.txt", "solutions 1"}, {"ключ.txt", "key"}};

// The set written on the disk; the refusal, "" for none.
std::string WriteSet(FakeFiles& files, bool force) {
  try {
    WriteTestFiles(files, kSet, "8b", force);
  } catch (const BadInput& bad) {
    return bad.message;
  }
  return "";
}

// Every write and rename of a set fails in its turn, into an empty folder
// and over an earlier set: the command refuses, and each name holds its
// earlier file or its whole new one, never a part, and nothing beside them.
TEST(WriteTestFilesTest, AFailedWriteOrRenameLeavesEveryFileWholeOrAsItWas) {
  for (const bool force : {false, true}) {
    const Disk earlier =
        force ? Disk{{"8b/вариант01.txt", "old 1"}, {"8b/решения01.txt", "old s"}, {"8b/ключ.txt", "old key"}} : Disk{};
    for (const FileCall call : {FileCall::kWrite, FileCall::kRename}) {
      FakeFiles whole_run;
      for (const auto& [name, bytes] : earlier) whole_run.Put(name, bytes);
      ASSERT_EQ(WriteSet(whole_run, force), "");
      const Disk written = whole_run.Contents();
      ASSERT_EQ(written.size(), kSet.size());
      const int calls = whole_run.Calls(call);
      ASSERT_EQ(calls, static_cast<int>(kSet.size()));
      for (int nth = 1; nth <= calls; ++nth) {
        SCOPED_TRACE((force ? "over a set, " : "new, ") + std::to_string(static_cast<int>(call)) + " " +
                     std::to_string(nth));
        FakeFiles files;
        for (const auto& [name, bytes] : earlier) files.Put(name, bytes);
        files.FailCall(call, "", nth);
        EXPECT_NE(WriteSet(files, force), "");
        const Disk left = files.Contents();
        for (const auto& [name, bytes] : left) {
          EXPECT_TRUE(bytes == written.at(name) || (earlier.contains(name) && bytes == earlier.at(name))) << name;
        }
        for (const auto& [name, bytes] : earlier) EXPECT_TRUE(left.contains(name)) << name;
        // The files before the failed one are in place, those after it not written.
        EXPECT_EQ(left.size(), force ? kSet.size() : static_cast<size_t>(nth - 1));
      }
    }
  }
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
