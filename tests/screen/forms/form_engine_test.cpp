/*
 * Plays scripted keys into forms and checks what is stored, shown, beeped and where the cursor
 * stands. A form is set up by Create_Fields, then Add_Field and Bind for each field, or BindRing
 * for a whole table; Process_Input then reads keys until one of them, or the key hook, ends it.
 * Bindings write into the test's own variables, which the test reads afterwards. ScreenAtKey(n) is
 * the screen while key n, counted from 0, was awaited, so its numbers follow from the key script
 * and change with it.
 */
#include "screen/forms/field_binding.h"
#include "screen/forms/form_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>

#include "support/form_probe.h"
#include "support/key_script.h"
#include "support/screen_text.h"

namespace scn {
namespace {

using test::BeepTimingConsole;
using test::Keys;
using test::MessagesShown;
using test::TextAt;

// The messages are compared whole, so these must match the engine's wording to the letter. The
// first is for text that is no whole number, the others for a number outside the field's limits.
constexpr const char* kInvalid = "Invalid number - press any key ... and make correction!";
constexpr const char* kRange0to255 = "Error value must be in the range 0 to 255 - press any key & correct";
constexpr const char* kRange0to31 = "Error value must be in the range 0 to 31 - press any key & correct";

// A two-field form: field 1 at (10, 5) is the one under test, bound to the first byte (width 1)
// or the first little-endian word (width 2) of `record`; field 2 at (10, 6) is a plain byte.
// All neighbours of each field are the other one.
struct TwoFieldForm {
  explicit TwoFieldForm(std::vector<KeyCode> keys) : console(std::move(keys)), ui(console) {}

  // Binds field 1 as asked, starts in it and plays the script to its end. `record` can be set
  // before the call and read after it.
  void Run(int width, const char* picture, unsigned min, unsigned max) {
    Form form(ui);
    form.Create_Fields(2);
    form.Set_Colors(14, 0, 14, 1, 14, 4);
    form.Add_Field(1, 2, 2, 2, 2, 10, 5);
    form.Add_Field(2, 1, 1, 1, 1, 10, 6);
    if (width == 1) form.Bind(1, FieldValue::Byte(record[0]), picture, min, max);
    else form.Bind(1, FieldValue::LittleEndianWord(record.data()), picture, min, max);
    // Byte 3 lies outside both widths of field 1, so a store that reaches too far does not hide
    // behind this field's own value.
    form.Bind(2, FieldValue::Byte(record[3]), "###", 0, 255);
    form.Process_Input(1);
    last_key = form.LastFormKey();
    form.Dispose_fields();
  }
  // The conditional binds loosest, so the word is record[0] | (record[1] << 8): the bytes FE FF
  // give 65534.
  unsigned Stored(int width) const { return width == 1 ? record[0] : record[0] | record[1] << 8; }

  // The console stands before `ui`, which is built from it; members are initialised in the order
  // they are declared.
  BeepTimingConsole console;
  UiContext ui;
  std::array<std::uint8_t, 4> record{};
  KeyCode last_key = 0;
};

// One row: the value set before the form runs, the field's picture and limits, the keys, and what
// must come of them. A max of 0, or one below min, stands for the largest value the width can
// hold.
struct NumberCase {
  const char* name;
  int width;
  unsigned start;
  const char* picture;
  int min, max;
  // The script has to be used up exactly, so it includes the key that dismisses each message and
  // the one that ends the form.
  const char* keys;
  unsigned stored;
  const char* message;  // the first message shown, "" for none
  // Counts refused keys and error messages alike.
  int beeps;
};

// The cursor starts after the text, or on the last position when the field is full, and many rows
// rest on that. With 123 in "###" it stands on the 3, so backspace removes the 2 and leaves 13,
// while Del removes the 3 and leaves 12. The same goes for an overlong value: 120 in "##" shows 12
// with the cursor on the 2, and backspace leaves 2. A full field refuses a digit in insert mode,
// except a field of one position, where it is replaced.
const NumberCase kNumberCases[] = {
    {"typing into an empty field", 1, 0, "###", 0, 255, "12<Tab><Esc>", 12, "", 0},
    {"insert mode refuses a fourth digit", 1, 0, "###", 0, 255, "1234<Tab><Esc>", 123, "", 1},
    {"overwrite replaces under the cursor", 1, 123, "###", 0, 255, "<Ins><Home>2<Tab><Esc>", 223, "", 0},
    {"overwrite replaces the last position", 1, 123, "###", 0, 255, "<Ins>9<Tab><Esc>", 129, "", 0},
    {"overwrite appends after the text", 1, 12, "###", 0, 255, "<Ins>5<Tab><Esc>", 125, "", 0},
    {"insert in the middle", 1, 12, "###", 0, 255, "<Left>5<Tab><Esc>", 152, "", 0},
    {"backspace deletes before the cursor", 1, 123, "###", 0, 255, "<BS><Tab><Esc>", 13, "", 0},
    {"del deletes under the cursor", 1, 123, "###", 0, 255, "<Del><Tab><Esc>", 12, "", 0},
    {"home then del", 1, 123, "###", 0, 255, "<Home><Del><Tab><Esc>", 23, "", 0},
    {"end goes after the text", 1, 12, "###", 0, 255, "<Home><End>5<Tab><Esc>", 125, "", 0},
    {"right stops after the text", 1, 12, "###", 0, 255, "<Home><Right><Right><Right><Right>5<Tab><Esc>", 125, "", 0},
    {"left stops at the first position", 1, 12, "###", 0, 255, "<Left><Left><Left>1<Tab><Esc>", 112, "", 0},
    {"an emptied field stores 0", 1, 9, "###", 0, 255, "<BS><Tab><Esc>", 0, "", 0},
    {"-0 is 0", 1, 7, "###", 0, 255, "<BS>-0<Tab><Esc>", 0, "", 0},
    {"-1 below min 0", 1, 7, "###", 0, 255, "<BS>-1<Tab><Esc><Esc>", 7, kRange0to255, 1},
    {"1.5 is no whole number", 1, 7, "###", 0, 255, "<BS>1.5<Tab>x<Esc>", 7, kInvalid, 1},
    {"1E2 is no whole number", 1, 7, "###", 0, 255, "<BS>1E2<Tab>x<Esc>", 7, kInvalid, 1},
    {"a lone minus is no number", 1, 7, "###", 0, 255, "<BS>-<Tab>x<Esc>", 7, kInvalid, 1},
    {"letters are refused by #", 1, 7, "###", 0, 255, "a<Tab><Esc>", 7, "", 1},
    {"Esc after the message puts the stored value back", 1, 5, "##", 0, 31, "<BS>99<Tab><Esc><Tab><Esc>", 5, kRange0to31, 1},
    {"another key after the message keeps the text", 1, 5, "##", 0, 31, "<BS>99<Tab>x<BS><Tab><Esc>", 9, kRange0to31, 1},
    {"a stored value out of range blocks leaving", 2, 40, "##", 0, 31, "<Tab>x<Down>x<Esc>", 40, kRange0to31, 2},
    {"F10 on an invalid field does not end the form", 2, 40, "##", 0, 31, "<F10>x<Esc>", 40, kRange0to31, 1},
    {"F10 stores the current field", 1, 0, "###", 0, 255, "42<F10>", 42, "", 0},
    {"Esc does not store the current field", 1, 5, "###", 0, 255, "<BS>42<Esc>", 5, "", 0},
    {"mouse right button leaves like Esc", 1, 5, "###", 0, 255, "<BS>42<MouseRB>", 5, "", 0},
    {"Alt-D stores 0 at once", 1, 123, "###", 0, 255, "<AltD><Esc>", 0, "", 0},
    {"a single position is replaced in insert mode", 1, 3, "#", 0, 9, "7<Tab><Esc>", 7, "", 0},
    {"a word field stores both bytes", 2, 0, "#####", 0, 65535, "65534<Tab><Esc>", 65534, "", 0},
    {"max 0 means the top of a word", 2, 0, "#####", 0, 0, "65535<F10>", 65535, "", 0},
    {"a max below min means the top", 1, 0, "###", 5, 3, "255<F10>", 255, "", 0},
    {"above the top of a word", 2, 0, "#####", 0, 0, "65536<F10><Esc><Esc>", 0, "Error value must be in the range 0 to 65535 - press any key & correct", 1},
    {"an unused extended key beeps", 1, 5, "###", 0, 255, "<F1><PgDn><Tab><Esc>", 5, "", 2},
    {"control characters are ignored", 1, 5, "###", 0, 255, "\x01\x02<Tab><Esc>", 5, "", 0},
    {"the mouse moves store like keys", 1, 0, "###", 0, 255, "4<MouseDown><Esc>", 4, "", 0},
    // A stored number longer than the picture keeps every digit in its edit text.
    {"an overlong value in range is stored unchanged", 1, 200, "##", 0, 255, "<Tab><Esc>", 200, "", 0},
    {"an overlong value out of range is refused", 1, 12, "#", 0, 6, "<Tab><Esc><Esc>", 12, "Error value must be in the range 0 to 6 - press any key & correct", 1},
    // Once the user edits such a text, the edit works on the digits shown, the hidden ones go.
    {"overwriting an overlong value edits what is shown", 1, 200, "##", 0, 65, "<Ins>5<Tab><Esc>", 25, "", 0},
    {"del in an overlong value deletes the digit shown", 1, 200, "##", 0, 255, "<Del><Tab><Esc>", 2, "", 0},
    {"backspace in an overlong value keeps the digit shown", 1, 120, "##", 0, 255, "<BS><Tab><Esc>", 2, "", 0},
    {"a refused key leaves an overlong value whole", 1, 200, "##", 0, 255, "<Home>1<Tab><Esc>", 200, "", 1},
};

TEST(FormEngine, NumberFieldKeysValidationAndStoring) {
  for (const NumberCase& c : kNumberCases) {
    TwoFieldForm f(Keys(c.keys));
    // The start value is laid down low byte first, as the word binding reads it. For a byte field
    // the second byte is 0 and not bound.
    f.record[0] = static_cast<std::uint8_t>(c.start & 0xFF);
    f.record[1] = static_cast<std::uint8_t>(c.start >> 8);
    ASSERT_NO_THROW(f.Run(c.width, c.picture, c.min, c.max)) << c.name;
    EXPECT_EQ(f.Stored(c.width), c.stored) << c.name;
    const auto messages = MessagesShown(f.console);
    // The first message is enough here; a row that provokes two shows the second in its beeps.
    EXPECT_EQ(messages.empty() ? "" : messages.front(), std::string(c.message)) << c.name;
    EXPECT_EQ(f.console.Beeps(), c.beeps) << c.name;
    // A key left over would mean that the form ended too early, for instance because a key meant
    // for a message ended it.
    EXPECT_EQ(f.console.KeysLeft(), 0u) << c.name;
    EXPECT_EQ(f.record[3], 0) << c.name;
  }
}

TEST(FormEngine, TheOtherFieldsBytesStayUntouched) {
  // Each move stores the field it leaves, so both fields are written back several times with
  // nothing typed. Byte 2 belongs to neither field and must keep its 0xAB.
  TwoFieldForm f(Keys("<Down><Up><Down><F10>"));
  f.record = {0x34, 0x12, 0xAB, 0x00};
  f.Run(2, "#####", 0, 65535);
  EXPECT_EQ(f.record, (std::array<std::uint8_t, 4>{0x34, 0x12, 0xAB, 0x00}));
}

TEST(FormEngine, ShowsTextDotsLiteralsAndColours) {
  ScriptedConsole console(Keys("<Esc>"));
  UiContext ui(console);
  std::uint8_t a = 0, b = 42;
  Form form(ui);
  form.Create_Fields(2);
  form.Set_Colors(14, 0, 14, 1, 14, 4);
  form.Add_Field(1, 2, 2, 2, 2, 23, 3);
  form.Add_Field(2, 1, 1, 1, 1, 23, 4);
  // Three digit positions and a literal space, which is shown as a space and takes the field's
  // colour like the rest.
  form.Bind(1, FieldValue::Byte(a), "### ", 0, 255);
  form.Bind(2, FieldValue::Byte(b), "###", 0, 255);
  form.Process_Input(1);
  const TextScreen& s = console.ScreenAtKey(0);
  // Field 1 is the current one and has the first pair of colours, field 2 the second pair.
  EXPECT_EQ(TextAt(s, 23, 3, 4), "\xFA\xFA\xFA ");  // 0 shows as dots only
  EXPECT_TRUE(test::AttrRun(s, 23, 3, 4, Attr(14, 0)));
  EXPECT_EQ(TextAt(s, 23, 4, 3), "42\xFA");
  EXPECT_TRUE(test::AttrRun(s, 23, 4, 3, Attr(14, 1)));
  EXPECT_EQ(s.ReadCharAt(26, 4), ' ');  // not part of the field: left as it was
  EXPECT_EQ(s.ReadAttrAt(26, 4), Attr(7, 0));
}

// A form of one byte field at (column, row), 0..255, that is its own neighbour.
struct OneByteField {
  // Plays the keys in a form whose single field leads back to itself in every direction, so that a
  // move stores the value and stays.
  OneByteField(const char* keys, std::uint8_t start)
      : console(Keys(keys)), ui(console), value(start) {}
  // The hook is optional: without one the form runs on the engine's own keys.
  void Run(const char* picture, int column, int row, KeyHook hook = nullptr) {
    Form form(ui);
    form.Create_Fields(1);
    form.Add_Field(1, 1, 1, 1, 1, column, row);
    form.Bind(1, FieldValue::Byte(value), picture, 0, 255);
    if (hook) form.Set_Key_Hook(std::move(hook));
    form.Process_Input(1);
    last_key = form.LastFormKey();
  }
  ScriptedConsole console;
  UiContext ui;
  std::uint8_t value;
  KeyCode last_key = 0;
};

TEST(FormEngine, OverlongNumberShowsOnlyItsFirstDigits) {
  OneByteField f("<Esc>", 200);
  f.Run("##", 5, 5);
  // The value 200 needs three digits and the picture has two, so 20 is shown and the column after
  // the field stays blank.
  EXPECT_EQ(TextAt(f.console.ScreenAtKey(0), 5, 5, 3), "20 ");
}

TEST(FormEngine, CursorShapeAndPlace) {
  // Four keys give four screens: insert mode at the start, overwrite after the first Ins, the
  // first position after Home, and insert mode again after the second Ins.
  OneByteField f("<Ins><Home><Ins><Esc>", 12);
  f.Run("###", 30, 7);
  struct Expect {
    CursorShape shape;
    int column;
  };
  // The text 12 starts in column 30, so the place after it is column 32. Underline goes with
  // insert mode and Block with overwrite mode.
  const Expect expected[] = {{CursorShape::Underline, 32}, {CursorShape::Block, 32},
                             {CursorShape::Block, 30}, {CursorShape::Underline, 30}};
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const TextScreen& s = f.console.ScreenAtKey(i);
    EXPECT_EQ(s.GetCursorShape(), expected[i].shape) << i;
    EXPECT_EQ(s.CursorColumn(), expected[i].column) << i;
    EXPECT_EQ(s.CursorRow(), 7) << i;
  }
}

TEST(FormEngine, FullFieldPutsTheCursorOnTheLastPosition) {
  // Three digits fill columns 30 to 32. The place after them is the literal space in column 33,
  // where nothing can be typed, so the cursor stays on 32.
  OneByteField f("<Esc>", 123);
  f.Run("### ", 30, 7);
  EXPECT_EQ(f.console.ScreenAtKey(0).CursorColumn(), 32);
}

TEST(FormEngine, MessageLineIsCentredBeepsFirstAndIsRestored) {
  TwoFieldForm f(Keys("<BS>1.5<Tab>x<Esc>"));
  // Written before the form starts, to see that the message line gives back both the text and the
  // colours it covered.
  f.ui.screen.WriteAt(1, 24, 15, 1, "row 24 before the form");
  f.record[0] = 7;
  f.Run(1, "###", 0, 255);
  // Keys: BS 1 . 5 Tab -> the message waits for key 5.
  const TextScreen& during = f.console.ScreenAtKey(5);
  const std::string message = kInvalid;
  // The message has 55 characters, so it starts in column 40 - 27 = 13.
  const int start = 40 - static_cast<int>(message.size()) / 2;
  EXPECT_EQ(TextAt(during, start, 24, static_cast<int>(message.size())), message);
  EXPECT_EQ(during.ReadCharAt(start - 1, 24), ' ');
  // The message's colours cover the whole row and not just its text.
  EXPECT_TRUE(test::AttrRun(during, 1, 24, 80, Attr(14, 4)));
  // The beep is already counted while the message waits for its key, so it came first.
  EXPECT_EQ(f.console.BeepsAtKey(5), 1);
  // The x has dismissed the message and was not typed into the field.
  const TextScreen& after = f.console.ScreenAtKey(6);
  EXPECT_EQ(TextAt(after, 1, 24, 22), "row 24 before the form");
  EXPECT_EQ(after.ReadAttrAt(1, 24), Attr(15, 1));
  EXPECT_EQ(TextAt(after, 10, 5, 3), "1.5");  // the text stays as typed
}

TEST(FormEngine, EscAfterARefusedMoveShowsTheStoredValueAgain) {
  // The first Esc answers the message and restores the 5, the x is then refused as a letter, and
  // the second Esc ends the form.
  TwoFieldForm f(Keys("<BS>99<Tab><Esc>x<Esc>"));
  f.record[0] = 5;
  f.Run(1, "##", 0, 31);
  // Keys: BS 9 9 Tab -> the message waits for key 4 (Esc); key 5 is read with the field redrawn.
  EXPECT_EQ(TextAt(f.console.ScreenAtKey(4), 10, 5, 2), "99");
  // The stored 5 with a dot for the empty position, in the colours of the current field: the edit
  // goes on and the 99 is gone.
  EXPECT_EQ(TextAt(f.console.ScreenAtKey(5), 10, 5, 2), "5\xFA");
  EXPECT_EQ(f.console.ScreenAtKey(5).ReadAttrAt(10, 5), Attr(14, 0));
}

TEST(FormEngine, NeighbourLinksAndCursorReturnPositions) {
  // Three fields in a ring; field 1 is left with its cursor at the first position.
  ScriptedConsole console(Keys("<Home><Down><Down><Down>9<Esc>"));
  UiContext ui(console);
  std::array<std::uint8_t, 3> v{12, 34, 56};
  Form form(ui);
  form.Create_Fields(3);
  for (int id = 1; id <= 3; ++id) {
    // Add_Field takes the neighbours in the order up, down, left, right, so passing prev and next
    // twice makes a ring both ways.
    const int prev = id == 1 ? 3 : id - 1, next = id == 3 ? 1 : id + 1;
    form.Add_Field(id, prev, next, prev, next, 10, id + 2);
    form.Bind(id, FieldValue::Byte(v[static_cast<std::size_t>(id - 1)]), "###", 0, 255);
  }
  form.Process_Input(1);
  // Key 2 is the second Down, read after the first one has moved from field 1 to field 2 on row 4.
  EXPECT_EQ(console.ScreenAtKey(2).CursorRow(), 4);
  EXPECT_EQ(console.ScreenAtKey(2).CursorColumn(), 12);  // never entered: after its text
  EXPECT_EQ(console.ScreenAtKey(4).CursorRow(), 3);       // round the ring back to field 1
  EXPECT_EQ(console.ScreenAtKey(4).CursorColumn(), 10);   // where it was left
  EXPECT_EQ(v[0], 12);  // "9" typed into field 1 but left with Esc
}

TEST(FormEngine, EachMovementKeyGoesToItsNeighbourAndStores) {
  // Field 1 on row 3 leads up to field 2 (row 4), down to 3, left to 4 and right to 5.
  struct Case {
    const char* key;
    int row;
  };
  const Case cases[] = {{"<Up>", 4},        {"<MouseUp>", 4},    {"<Down>", 5},
                        {"<MouseDown>", 5}, {"<ShiftTab>", 6},   {"<CtrlLeft>", 6},
                        {"<MouseLeft>", 6}, {"<Tab>", 7},        {"<Enter>", 7},
                        {"<CtrlRight>", 7}, {"<MouseRight>", 7}, {"<MouseLB>", 7}};
  for (const Case& c : cases) {
    // The 9 is typed first, so that a key which moves without storing would leave the 0 in v[0].
    ScriptedConsole console(Keys(std::string("9") + c.key + "<Esc>"));
    UiContext ui(console);
    std::array<std::uint8_t, 5> v{};
    Form form(ui);
    form.Create_Fields(5);
    form.Add_Field(1, 2, 3, 4, 5, 10, 3);
    for (int id = 2; id <= 5; ++id) form.Add_Field(id, 1, 1, 1, 1, 10, id + 2);
    for (int id = 1; id <= 5; ++id)
      form.Bind(id, FieldValue::Byte(v[static_cast<std::size_t>(id - 1)]), "###", 0, 255);
    form.Process_Input(1);
    // Key 2 is the Esc, awaited in the field the movement led to. Field n stands on row n + 2, so
    // the row tells which one it is.
    EXPECT_EQ(console.ScreenAtKey(2).CursorRow(), c.row) << c.key;
    EXPECT_EQ(v[0], 9) << c.key;
    EXPECT_EQ(console.Beeps(), 0) << c.key;
  }
}

TEST(FormEngine, StartIdOutsideTheFormStartsAtFieldOne) {
  ScriptedConsole console(Keys("<Esc>"));
  UiContext ui(console);
  std::array<std::uint8_t, 2> v{};
  Form form(ui);
  form.Create_Fields(2);
  form.Add_Field(1, 2, 2, 2, 2, 10, 3);
  form.Add_Field(2, 1, 1, 1, 1, 10, 4);
  form.Bind(1, FieldValue::Byte(v[0]), "###", 0, 255);
  form.Bind(2, FieldValue::Byte(v[1]), "###", 0, 255);
  // The form has two fields, so 7 is no valid id; the form still runs, with the cursor in field 1
  // on row 3.
  form.Process_Input(7);
  EXPECT_EQ(console.ScreenAtKey(0).CursorRow(), 3);
}

// Three fields: two numbers and a string, all set, then Alt-E answered with `answer`.
struct EraseAllRun {
  // The whole run takes place in the constructor. Its body starts after every member has its
  // initial value, so the three variables can be bound although they are declared further down.
  explicit EraseAllRun(const char* keys) : console(Keys(keys)), ui(console) {
    Form form(ui);
    form.Create_Fields(3);
    form.Set_Colors(14, 0, 14, 1, 14, 4);
    form.Add_Field(1, 3, 2, 3, 2, 10, 3);
    form.Add_Field(2, 1, 3, 1, 3, 10, 4);
    form.Add_Field(3, 2, 1, 2, 1, 10, 5);
    form.Bind(1, FieldValue::Byte(a), "###", 0, 255);
    form.Bind(2, FieldValue::Word(b), "#####", 0, 65535);
    // A text field takes no limits; its picture sets how many characters fit.
    form.Bind(3, FieldValue::Text(text), "*****");
    form.Process_Input(1);
    last_key = form.LastFormKey();
  }
  ScriptedConsole console;
  UiContext ui;
  std::uint8_t a = 5;
  std::uint16_t b = 1234;
  std::string text = "abc";
  KeyCode last_key = 0;
};

TEST(FormEngine, AltEAsksAndOnNChangesNothing) {
  EraseAllRun run("<Down><AltE>n<Esc>");
  // The question is shown without a beep, unlike the error messages.
  EXPECT_EQ(MessagesShown(run.console),
            std::vector<std::string>{"Erase all entries!  Are you sure? (Y/N)"});
  EXPECT_EQ(run.a, 5);
  EXPECT_EQ(run.b, 1234);
  EXPECT_EQ(run.text, "abc");
  EXPECT_EQ(run.console.Beeps(), 0);
}

TEST(FormEngine, AltEWithYStoresEveryFieldAtOnceAndGoesToFieldOne) {
  // Starts once from field 2 and once from field 3, with a small and a capital letter, since
  // neither may matter. The Esc at the end stores nothing, so the zeros must have been stored by
  // the answer itself.
  for (const char* keys : {"<Down><AltE>y<Esc>", "<Down><Down><AltE>Y<Esc>"}) {
    EraseAllRun run(keys);
    EXPECT_EQ(run.a, 0) << keys;
    EXPECT_EQ(run.b, 0) << keys;
    EXPECT_EQ(run.text, "") << keys;
    const TextScreen& s = run.console.LastPresented();
    // Field 1 is on row 3; it has the cursor and the current field's colours, and field 2 has
    // those of the others.
    EXPECT_EQ(s.CursorRow(), 3) << keys;
    EXPECT_EQ(s.ReadAttrAt(10, 3), Attr(14, 0)) << keys;
    EXPECT_EQ(s.ReadAttrAt(10, 4), Attr(14, 1)) << keys;
    // The emptied text shows as dots, one for each of its five positions.
    EXPECT_EQ(TextAt(s, 10, 5, 5), "\xFA\xFA\xFA\xFA\xFA") << keys;
  }
}

// The store hook hears of every value the form stores, once, after it is stored, and of nothing
// else: a refused value, an Esc and a field never left store nothing.
TEST(FormEngine, StoreHookHearsOfEachValueStored) {
  struct Case {
    const char* keys;
    // In "<Down><AltE>y<Esc>" the move down stores field 1 and the erasing is told once as 0, not
    // field by field. In the last row 999 is refused, so the first Esc answers the message and the
    // second ends the form.
    std::vector<int> ids;  // in the order told; 0 after Alt-E
  };
  const Case cases[] = {
      {"7<Down><Esc>", {1}},
      {"<Down><Down><Esc>", {1, 2}},
      {"<Down><F10>", {1, 2}},
      {"<AltD><Esc>", {1}},
      {"<Down><AltE>y<Esc>", {1, 0}},
      {"<Down><AltE>n<Esc>", {1}},
      {"3<Esc>", {}},
      {"<BS>999<Down><Esc><Esc>", {}},
  };
  for (const Case& c : cases) {
    ScriptedConsole console(Keys(c.keys));
    UiContext ui(console);
    std::uint8_t a = 5;
    std::uint16_t b = 1234;
    std::vector<int> told;
    std::vector<unsigned> a_when_told;
    Form form(ui);
    form.Create_Fields(2);
    form.Add_Field(1, 2, 2, 2, 2, 10, 3);
    form.Add_Field(2, 1, 1, 1, 1, 10, 4);
    form.Bind(1, FieldValue::Byte(a), "###", 0, 255);
    form.Bind(2, FieldValue::Word(b), "#####", 0, 65535);
    form.Set_Store_Hook([&](int id) {
      told.push_back(id);
      // Notes what the variable holds at the moment of the call, since the value afterwards could
      // not show whether the hook came before the store.
      a_when_told.push_back(a);
    });
    form.Process_Input(1);
    EXPECT_EQ(told, c.ids) << c.keys;
    // back() must not be called on an empty vector, and two of the rows expect no call at all.
    if (!told.empty()) {
      EXPECT_EQ(a_when_told.back(), a) << c.keys << ": told before the value was stored";
    }
  }
}

// A text field "*****" at (10, 3) above a byte field "###" at (10, 4), each the other's
// neighbour all round, run from the text field with the given keys.
struct TextAndNumberForm {
  // Runs the form to its end while being constructed; text and number then hold what was stored.
  // Esc stores nothing, so a test has to leave a field before it for the typing to count.
  TextAndNumberForm(std::vector<KeyCode> keys, std::string start_text, std::uint8_t start_number)
      : console(std::move(keys)), ui(console), text(std::move(start_text)), number(start_number) {
    Form form(ui);
    form.Create_Fields(2);
    form.Add_Field(1, 2, 2, 2, 2, 10, 3);
    form.Add_Field(2, 1, 1, 1, 1, 10, 4);
    form.Bind(1, FieldValue::Text(text), "*****");
    form.Bind(2, FieldValue::Byte(number), "###", 0, 255);
    form.Process_Input(1);
  }
  ScriptedConsole console;
  UiContext ui;
  std::string text;
  std::uint8_t number;
};

TEST(FormEngine, StringFieldTypingAndStoring) {
  struct Case {
    const char* start;
    const char* keys;
    const char* stored;
    int beeps;
  };
  // The backspace row in steps: the cursor is on the 5 of the full 12345, backspace removes the 4,
  // and the 9 goes in before the 5, giving 12395. In the Alt-D row the q is typed after the store
  // and lost with the Esc.
  const Case cases[] = {
      {"", "Ab 1!<Tab><Esc>", "Ab 1!", 0},
      {"12345", "x<Tab><Esc>", "12345", 1},          // full in insert mode
      {"12345", "<Ins><Home>xy<Tab><Esc>", "xy345", 0},
      {"12345", "<BS>9<Tab><Esc>", "12395", 0},   // the cursor stood on the 5
      {"12345", "<AltD>q<Esc>", "", 0},              // Alt-D stores the empty string at once
      {"abc", "zz<Esc>", "abc", 0},
      // Script bytes above 127 are typed characters of those codes, not the keys of the codes.
      {"ab", "\xFA\xE9<Tab><Esc>", "ab\xFA\xE9", 0},
  };
  for (const Case& c : cases) {
    TextAndNumberForm run(Keys(c.keys), c.start, 0);
    EXPECT_EQ(run.text, c.stored) << c.keys;
    EXPECT_EQ(run.console.Beeps(), c.beeps) << c.keys;
  }
}

// Typed characters beyond ASCII: a text position takes those the code page has, a number
// position refuses them with a beep, and none acts as the key of the same code (160 is Alt-D,
// 132 the right button, 196 F10, 133 the left button).
TEST(FormEngine, TypedCharactersBeyondAsciiAreCharactersNeverKeys) {
  struct Case {
    const char* what;
    int field;  // 1: the text field "*****", 2: the number field "###"
    // Given as key codes and not as a script, because the difference between a typed character and
    // a key of the same code is what is tested.
    std::vector<KeyCode> typed;
    const char* text;
    int number;
    int beeps;
  };
  const Case cases[] = {
      {"pound, a-acute", 1, {TypedChar(156), TypedChar(160)}, "ab\x9c\xa0", 7, 0},
      {"a-umlaut, A-ring", 1, {TypedChar(132), TypedChar(143)}, "ab\x84\x8f", 7, 0},
      {"the frame glyphs of F10 and the left button", 1, {TypedChar(196), TypedChar(133)},
       "ab\xc4\x85", 7, 0},
      {"no-break space, house glyph", 1, {TypedChar(255), TypedChar(127)}, "ab\xff\x7f", 7, 0},
      {"not in the code page", 1, {key::Untypable}, "ab", 7, 1},
      {"a picture glyph below 32", 1, {TypedChar(1)}, "ab", 7, 1},
      {"a number position", 2, {TypedChar(160), TypedChar(253), '5'}, "ab", 75, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<KeyCode> keys;
    // The form starts in the text field, so the number field is reached by a Tab first.
    if (c.field == 2) keys.push_back(key::Tab);
    keys.insert(keys.end(), c.typed.begin(), c.typed.end());
    // The Tab stores the field under test before the Esc, which would drop the edit.
    keys.insert(keys.end(), {key::Tab, key::Esc});
    TextAndNumberForm run(keys, "ab", 7);
    EXPECT_EQ(run.text, c.text);
    EXPECT_EQ(run.number, c.number);
    EXPECT_EQ(run.console.Beeps(), c.beeps);
    EXPECT_EQ(run.console.KeysLeft(), 0u);  // no typed character ended the form
  }
}

TEST(FormEngine, StringBytesOfValueZeroSurviveAndShowAsTheyAre) {
  ScriptedConsole console(Keys("<Tab><F10>"));
  UiContext ui(console);
  // The length is given because a string made from the bare literal would end at the first zero
  // byte, as "AB".
  std::string text("AB\0\0C", 5);
  Form form(ui);
  form.Create_Fields(1);
  form.Add_Field(1, 1, 1, 1, 1, 10, 3);
  form.Bind(1, FieldValue::Text(text), "*****");
  // The Tab leads back to the same field and the F10 ends the form, so the text is stored and
  // loaded again with its zeros inside.
  form.Process_Input(1);
  EXPECT_EQ(text, std::string("AB\0\0C", 5));
  EXPECT_EQ(TextAt(console.ScreenAtKey(0), 10, 3, 5), std::string("AB\0\0C", 5));
}

TEST(FormEngine, KeyHookConsumesMovesAndEnds) {
  // F1 is consumed in field 1; F2 moves to field 3 (storing field 1); F3 ends with refresh 99.
  ScriptedConsole console(Keys("7<F1><F2><F3>"));
  UiContext ui(console);
  std::array<std::uint8_t, 3> v{1, 2, 3};
  int hook_calls = 0;
  Form form(ui);
  form.Create_Fields(3);
  for (int id = 1; id <= 3; ++id) {
    // Each field is its own neighbour, so only the hook can bring the cursor to field 3.
    form.Add_Field(id, id, id, id, id, 10, id + 2);
    form.Bind(id, FieldValue::Byte(v[static_cast<std::size_t>(id - 1)]), "###", 0, 255);
  }
  // The hook sees a key before the engine does and answers through its three references: a key set
  // to 0 is used up, a new field id asks for a move, and a refresh value asks for redrawing or the
  // end. The refresh value comes in as 0 on each call.
  form.Set_Key_Hook([&](KeyCode& key, int& field_id, int& refresh) {
    ++hook_calls;
    EXPECT_EQ(refresh, 0);
    if (key == key::F1) key = 0;
    if (key == key::F2) {
      key = 0;
      field_id = 3;
    }
    if (key == key::F3) refresh = kRefreshAllAndEnd;
  });
  form.Process_Input(1);
  // One call for each of the four keys, the ordinary 7 included. F1 and F2 cause no beep, as the
  // engine never gets to see them.
  EXPECT_EQ(hook_calls, 4);
  EXPECT_EQ(console.Beeps(), 0);
  // The 7 was typed after the 1 that was there, which makes 17.
  EXPECT_EQ(v[0], 17);  // stored by the hook's move
  EXPECT_EQ(console.ScreenAtKey(3).CursorRow(), 5);
  EXPECT_EQ(form.LastFormKey(), key::F3);
}

TEST(FormEngine, HookRefreshRedrawsFromTheVariable) {
  OneByteField f("9<F1><F10>", 4);
  // Changes the variable behind the field's back. The refresh makes the form load it again, so the
  // typed text 49 is dropped and the F10 stores 77.
  f.Run("###", 10, 3, [&f](KeyCode& key, int&, int& refresh) {
    if (key != key::F1) return;
    key = 0;
    f.value = 77;
    refresh = kRefreshField;
  });
  EXPECT_EQ(TextAt(f.console.ScreenAtKey(2), 10, 3, 3), "77\xFA");
  EXPECT_EQ(f.value, 77);
  EXPECT_EQ(f.last_key, key::F10);
}

TEST(FormEngine, HookRefreshAllAndAHookMoveThatIsRefused) {
  // F1: the hook changes both variables and asks for every field to be redrawn, dropping the
  // edit in field 1. F2 asks to move to field 2 while field 1 holds 99, above its max.
  ScriptedConsole console(Keys("5<F1><Home><Del><Del>99<F2>x<Esc>"));
  UiContext ui(console);
  std::uint8_t a = 1, b = 2;
  Form form(ui);
  form.Create_Fields(2);
  form.Set_Colors(14, 0, 14, 1, 14, 4);
  form.Add_Field(1, 2, 2, 2, 2, 10, 3);
  form.Add_Field(2, 1, 1, 1, 1, 10, 4);
  form.Bind(1, FieldValue::Byte(a), "##", 0, 50);
  form.Bind(2, FieldValue::Byte(b), "###", 0, 255);
  form.Set_Key_Hook([&](KeyCode& key, int& field_id, int& refresh) {
    if (key == key::F1) {
      a = 30;
      b = 40;
      refresh = kRefreshAll;
    }
    // Asks for the move by id; the engine still checks the current field before it leaves it, as
    // for a movement key.
    if (key == key::F2) field_id = 2;
    if (key == key::F1 || key == key::F2) key = 0;
  });
  form.Process_Input(1);
  // Key 2 is the Home after F1. Both fields show the new values, not only the one being edited.
  const TextScreen& redrawn = console.ScreenAtKey(2);
  EXPECT_EQ(TextAt(redrawn, 10, 3, 2), "30");
  EXPECT_EQ(TextAt(redrawn, 10, 4, 3), "40\xFA");
  EXPECT_EQ(MessagesShown(console),
            std::vector<std::string>{"Error value must be in the range 0 to 50 - press any key & correct"});
  EXPECT_EQ(console.ScreenAtKey(9).CursorRow(), 3);  // the move did not happen
  // The refused 99 was not stored, so the value set by the hook is still there.
  EXPECT_EQ(a, 30);
  EXPECT_EQ(console.Beeps(), 1);
}

TEST(FormEngine, LastFormKeyTellsHowTheFormEnded) {
  struct Case {
    const char* keys;
    KeyCode last;
  };
  // Three keys that end a form; the caller can tell F10, which stores the current field, from the
  // two that do not.
  for (const Case& c : {Case{"<F10>", key::F10}, Case{"<Esc>", key::Esc},
                        Case{"<MouseRB>", key::MouseRightButton}}) {
    TwoFieldForm f(Keys(c.keys));
    f.Run(1, "###", 0, 255);
    EXPECT_EQ(f.last_key, c.last) << c.keys;
  }
}

TEST(FormEngine, DisposeReturnsColoursAndHookToTheDefaults) {
  ScriptedConsole console(Keys("<F1><Esc>"));
  UiContext ui(console);
  std::uint8_t v = 0;
  Form form(ui);
  form.Create_Fields(1);
  form.Set_Colors(14, 0, 14, 1, 14, 4);
  form.Set_Key_Hook([](KeyCode& key, int&, int&) { key = 0; });
  form.Dispose_fields();
  // The same form is set up a second time without colours or a hook, so whatever still applies
  // would be left from before the disposal.
  form.Create_Fields(1);
  form.Add_Field(1, 1, 1, 1, 1, 10, 3);
  form.Bind(1, FieldValue::Byte(v), "###", 0, 255);
  form.Process_Input(1);
  EXPECT_EQ(console.Beeps(), 1);  // F1 reached the engine: no hook any more
  EXPECT_NE(console.ScreenAtKey(0).ReadAttrAt(10, 3), Attr(14, 0));
}

// ---- set-up errors: shown at (1, 12) black on light grey, one key, then the program ends ----

class FormSetupErrors : public ::testing::Test {
 protected:
  // Runs `steps` on a new form and expects it to fail in the full way: the message is on screen
  // while one key is awaited, and FormSetupError is thrown after that key. Only the start of the
  // text is compared, so a caller may give as much of it as matters.
  template <typename Steps>
  void ExpectSetupError(Steps steps, const std::string& text_start) {
    ScriptedConsole console(Keys("x"));
    UiContext ui(console);
    Form form(ui);
    EXPECT_THROW(steps(form), FormSetupError) << text_start;
    // The one key of the script was read, so the message waited to be seen before the throw.
    EXPECT_EQ(console.KeysUsed(), 1u) << text_start;
    const TextScreen& s = console.ScreenAtKey(0);
    EXPECT_EQ(TextAt(s, 1, 12, static_cast<int>(text_start.size())), text_start);
    EXPECT_EQ(s.ReadAttrAt(1, 12), Attr(0, 7));
  }
};

TEST_F(FormSetupErrors, MoreThanSixtyFields) {
  // One above the largest number of fields and, below, one under the smallest; the two have the
  // same error number and different texts.
  ExpectSetupError([](Form& f) { f.Create_Fields(61); },
                   "Error 1 : Too many fields. Available 60. Required 61");
  ExpectSetupError([](Form& f) { f.Create_Fields(0); }, "Error 1 : A form needs 1 to 60 fields");
}

// The largest form works whole: sixty fields in one chain, walked from the first to the last,
// and the value typed into the last one stored.
TEST_F(FormSetupErrors, SixtyFieldsAreFine) {
  std::string keys;
  // 59 moves lead from field 1 to field 60. With Alt-D, the 7 and the F10 that makes the 62 keys
  // counted below.
  for (int i = 1; i < 60; ++i) keys += "<Down>";
  ScriptedConsole console(Keys(keys + "<AltD>7<F10>"));
  UiContext ui(console);
  Form form(ui);
  std::array<std::uint8_t, 60> values{};
  form.Create_Fields(60);
  for (int id = 1; id <= 60; ++id) {
    const int previous = id == 1 ? 60 : id - 1, next = id == 60 ? 1 : id + 1;
    // Three columns of twenty: the integer division gives column 1 for fields 1 to 20, 11 for 21
    // to 40 and 21 for 41 to 60, on rows 2 to 21.
    form.Add_Field(id, previous, next, previous, next, 1 + (id - 1) / 20 * 10, 2 + (id - 1) % 20);
    form.Bind(id, FieldValue::Byte(values[static_cast<std::size_t>(id - 1)]), "###", 0, 255);
  }
  EXPECT_NO_THROW(form.Process_Input(1));
  EXPECT_EQ(console.KeysUsed(), 62u);
  EXPECT_EQ(values[59], 7);
  // The 7 reached the last field alone; the others were left on the way and stored their 0 again.
  EXPECT_EQ(std::count(values.begin(), values.end(), 0), 59);
}

TEST_F(FormSetupErrors, FieldOffTheScreen) {
  std::uint8_t v = 0;
  // The row alone is out of bounds, so Add_Field can refuse it without knowing the picture.
  ExpectSetupError([](Form& f) { f.Create_Fields(1); f.Add_Field(1, 1, 1, 1, 1, 10, 26); },
                   "Error 3 : Field 1 lies outside the screen");
  // Here the start is on the screen, but five positions from column 78 would reach 82. The width
  // comes with the picture, so the error can show up only once the field is bound.
  ExpectSetupError(
      [&](Form& f) {
        f.Create_Fields(1);
        f.Add_Field(1, 1, 1, 1, 1, 78, 3);
        f.Bind(1, FieldValue::Byte(v), "#####", 0, 0);
      },
      "Error 3 : Field 1 lies outside the screen");
}

TEST_F(FormSetupErrors, CallsBeforeCreateFields) {
  std::uint8_t v = 0;
  // Each call is made alone on a new form, and the message has to name that call.
  ExpectSetupError([](Form& f) { f.Add_Field(1, 1, 1, 1, 1, 10, 3); }, "Error 4 : Add_Field");
  ExpectSetupError([&](Form& f) { f.Bind(1, FieldValue::Byte(v), "#", 0, 0); }, "Error 4 : Bind");
  ExpectSetupError([](Form& f) { f.Process_Input(1); }, "Error 4 : Process_Input");
  ExpectSetupError([](Form& f) { f.Set_Colors(1, 2, 3, 4, 5, 6); }, "Error 4 : Set_Colors");
}

TEST_F(FormSetupErrors, AFieldWithoutBinding) {
  // The field has a place but no variable, picture or limits; the message names it by its id.
  ExpectSetupError([](Form& f) { f.Create_Fields(1); f.Add_Field(1, 1, 1, 1, 1, 10, 3); f.Process_Input(1); },
                   "Error 6 : Field 1");
}

// ---- the one binding routine ----

// A record's fields bound by their table rows: a byte, a little-endian word, a bit field (its
// other bits kept) and a run of characters, loaded with its bytes 0 and stored with bytes 0
// past a shortened text; the bytes between them are never touched.
TEST(FieldBinding, RecordFieldsBindTheirBytesAsTheirKindReadsThem) {
  constexpr RecordField kByte = Byte("byte", 0, 0, 255, "");
  constexpr RecordField kWord = Word("word", 2, 0, 65535, "");
  // Three bits from bit 2 up in byte 5, so values from 0 to 7 fit.
  constexpr BitField kBits{"bits", 5, 2, 3};
  constexpr RecordField kName = Text("name", 7, 4, "");
  // Alt-D empties each field before the typing, so that the old value leaves no digits behind.
  // 4660 is 0x1234 and must arrive as the bytes 34 12.
  ScriptedConsole console(Keys("<AltD>9<Down><AltD>4660<Down><AltD>5<Down><AltD>Z<F10>"));
  UiContext ui(console);
  // The bytes 0xEE and 0xDD belong to no field and stand beside the bound ones, where a store of
  // the wrong width or offset would hit them.
  std::array<std::uint8_t, 12> record{1, 0xEE, 0xFF, 0xFF, 0xDD, 0b1110'0011, 0xDD, 'a', 0, 'b', 'c', 0xDD};
  // A row holds the id, column, row and picture, then the limits and the value. RecordBinding
  // takes the last two from the table row; the bit field has no such row here and is written out.
  const FieldBinding bindings[] = {
      RecordBinding({1, 10, 3, "###"}, kByte, record),
      RecordBinding({2, 10, 4, "#####"}, kWord, record),
      {{3, 10, 5, "#"}, 0, kBits.Max(), FieldValue::Bits(record[kBits.byte], kBits)},
      RecordBinding({4, 10, 6, "****"}, kName, record),
  };
  Form form(ui);
  form.Create_Fields(4);
  // Takes the place of Add_Field and Bind for all the rows; Create_Fields must have made room for
  // as many.
  BindRing(form, bindings);
  form.Process_Input(1);
  EXPECT_EQ(TextAt(console.ScreenAtKey(0), 10, 4, 5), "65535");
  EXPECT_EQ(TextAt(console.ScreenAtKey(0), 10, 6, 4), std::string("a\0bc", 4));
  // Storing 5 in the bits turns 1110'0011 into 1111'0111: bits 2 to 4 become 101 and the others
  // stay. The Z is followed by zeros up to the end of its four bytes.
  EXPECT_EQ(record, (std::array<std::uint8_t, 12>{9, 0xEE, 0x34, 0x12, 0xDD, 0b1111'0111, 0xDD, 'Z', 0, 0, 0, 0xDD}));
}

// Left (Ctrl-Left) from the first field wraps to the last, Down from the last back to the first.
TEST(FieldBinding, RingFieldsLeadUpAndLeftBackAndDownAndRightOn) {
  std::array<std::uint8_t, 3> record{};
  const FieldBinding bindings[] = {{{1, 10, 3, "###"}, 0, 255, FieldValue::Byte(record[0])},
                                   {{2, 10, 4, "###"}, 0, 255, FieldValue::Byte(record[1])},
                                   {{3, 10, 5, "###"}, 0, 255, FieldValue::Byte(record[2])}};
  // Ctrl-Left goes from field 1 to field 3 for the 30, Down wraps to field 1, Ctrl-Right leads to
  // field 2 for the 20, and Up returns to field 1 for the 10. A wrong link would put a number into
  // another byte.
  ScriptedConsole console(Keys("<CtrlLeft><AltD>30<Down><CtrlRight><AltD>20<Up><AltD>10<F10>"));
  UiContext ui(console);
  Form form(ui);
  form.Create_Fields(3);
  BindRing(form, bindings);
  form.Process_Input(1);
  EXPECT_EQ(record, (std::array<std::uint8_t, 3>{10, 20, 30}));
}

}  // namespace
}  // namespace scn
