#include "app/about_screen.h"

#include "testing/session_test.h"

namespace radix {

namespace {

using AboutScreenTest = SessionTest;

TEST_F(AboutScreenTest, WaitsForAnyKeyAnArrowToo) {
  console.AddKeys({Key::Extended, Key::Left});
  EXPECT_EQ(Run([&] { ShowAbout(session); }), -1);
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(ScreenRow(1), "Программа для выполнения работ по информатике, результат выдаётся");
  EXPECT_EQ(ScreenRow(2), "в виде файла OUTPUTxx.TXT в папке, откуда программа запущена.");
  EXPECT_EQ(ScreenRow(3), "автор - Гремп. Пожелания, замечания и сообщения о глюках отправляйте");
  EXPECT_EQ(ScreenRow(4), "на адрес: grempp@example.org. Версия 1.3. Дата 23.05.05, 18:17");
  EXPECT_EQ(ColorAt(1, 4), settings.main_color);
  EXPECT_EQ(ColorAt(11, 4), settings.info_color);
  const int dot_column = static_cast<int>(console.Screen().RowText(4).find(". ")) + 1;
  EXPECT_EQ(ColorAt(dot_column - 1, 4), settings.info_color);
  EXPECT_EQ(ColorAt(dot_column, 4), settings.main_color);
}

}  // namespace

}  // namespace radix
