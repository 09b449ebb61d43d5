// The one box routine with a slot of its own and lines that keep their columns: the form of a
// list of keys over an editor.
#include "screen/message_box.h"

#include <gtest/gtest.h>

#include "support/screen_text.h"
#include "consoles/scripted/scripted_console.h"

namespace scn {
namespace {

using test::TextAt;

constexpr ScreenText kKeyLines[] = {
    {27, 11, 14, 1, "F1 : Edit."},
    {27, 12, 14, 1, "F10: Use."},
};

const MessageBox kKeysBox{25, 10, 55, 14, 15, 1,
                          {{10, 15, 1, " Keys "}, {14, 15, 1, " ESC:Return "}},
                          kKeyLines, 6};

TEST(MessageBox, PlacedLinesKeepTheirColumnsAndTheBoxUsesItsOwnSlot) {
  ScriptedConsole console{'a', key::F1, key::MouseRightButton, key::Esc};
  UiContext ui(console);
  ui.screen.SetLines50();
  ui.screen.FillArea(1, 1, 80, 50, 7, 0, 176);
  ui.screen.SaveScreen(kMessageBoxSlot);  // an outer box's copy, which this box must not touch
  ui.screen.WriteAt(1, 1, 15, 4, "outer");
  const TextScreen before = ui.screen;

  ShowMessageBox(ui, kKeysBox);

  const TextScreen& open = console.ScreenAtKey(0);
  EXPECT_EQ(TextAt(open, 27, 11, 10), "F1 : Edit.");
  EXPECT_TRUE(test::AttrRun(open, 27, 12, 9, Attr(14, 1)));
  EXPECT_EQ(TextAt(open, 37, 10, 6), " Keys ");
  EXPECT_EQ(TextAt(open, 34, 14, 12), " ESC:Return ");
  EXPECT_EQ(open.ReadAttrAt(56, 11), 0x00) << "the shadow";
  EXPECT_EQ(open.ReadCharAt(1, 50), 176) << "drawn on the 50-row screen as it stands";
  for (std::size_t i = 1; i < 4; ++i) EXPECT_TRUE(console.ScreenAtKey(i).SameView(open));
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(console.Beeps(), 0);
  EXPECT_TRUE(ui.screen.SameView(before));
  EXPECT_TRUE(ui.screen.SlotHolds(6));

  ui.screen.RestoreScreen(kMessageBoxSlot);
  EXPECT_EQ(TextAt(ui.screen, 1, 1, 5), "\xB0\xB0\xB0\xB0\xB0") << "slot 2 kept the outer copy";
}

TEST(MessageBox, DrawingAloneSavesNothing) {
  TextScreen screen;
  DrawMessageBox(screen, kKeysBox);
  EXPECT_EQ(TextAt(screen, 27, 12, 9), "F10: Use.");
  for (int slot = 1; slot <= TextScreen::kSlotCount; ++slot) EXPECT_FALSE(screen.SlotHolds(slot));
}

}  // namespace
}  // namespace scn
