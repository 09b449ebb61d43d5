/*
 * Draws the panel from three tables: boxes and labels that stay, and values that change with the
 * hex. DrawHexPanel must run first, as ShowHexInfo writes just the values and relies on the labels
 * and section bars being there. For each entry of the value table ShowHexInfo clears the place if
 * asked, then has ValueText turn the cell's data into text. A new value therefore needs a table
 * entry, and a new case only if it is shown in a new way.
 */
#include "editors/hex_map/hex_info_panel.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "format/pc_colors.h"
#include "screen/window.h"

namespace scn {

namespace {
struct PanelBox {
  int left, top, right, bottom;
};

// The corners are the frame itself, so the text area is one cell smaller on each side: the first
// box spans rows 7 to 10 and holds its two values on rows 8 and 9.
constexpr PanelBox kPanelBoxes[] = {
    {51, 7, 66, 10},   // ownership values
    {68, 7, 76, 9},    // list hint
    {51, 12, 66, 17},  // supply values
    {68, 12, 79, 14},  // zone
    {51, 19, 66, 23},  // axis victory
    {68, 19, 73, 21},  // axis tag
    {51, 24, 66, 28},  // allied victory
    {68, 24, 75, 26},  // allied tag
    {51, 30, 66, 35},  // deployment values
    {51, 40, 69, 42},  // name
};

// The black and grey entries are section bars, 30 characters wide from column 50 to 79; the raw
// bytes are written over their right part. The value starts where its label ends: "Country  : " is
// 11 characters from column 52, so its value stands at column 63.
constexpr ScreenText kPanelLabels[] = {
    {52, 4, kWhite, kBlue, "Position : "},
    {50, 6, kWhite, kBlack, "          Ownership           "},
    {52, 8, kWhite, kBlue, "Country  : "},
    {52, 9, kWhite, kBlue, "Player   : "},
    {69, 8, kWhite, kBlue, "F2:list"},
    {50, 11, kWhite, kBlack, "           Supply             "},
    {52, 13, kWhite, kBlue, "Player 1 : "},
    {52, 14, kWhite, kBlue, "Player 2 : "},
    {52, 15, kWhite, kBlue, "Player 3 : "},
    {52, 16, kWhite, kBlue, "Player 4 : "},
    {69, 13, kWhite, kBlue, "Zone : "},
    {50, 18, kWhite, kBlack, "           Victory            "},
    {52, 20, kWhite, kBlue, "Brilliant: "},
    {52, 21, kWhite, kBlue, "Victory  : "},
    {52, 22, kWhite, kBlue, "Tactical : "},
    {69, 20, kWhite, kBlue, "Axis"},
    {52, 25, kWhite, kBlue, "Brilliant: "},
    {52, 26, kWhite, kBlue, "Victory  : "},
    {52, 27, kWhite, kBlue, "Tactical : "},
    {69, 25, kWhite, kBlue, "Allied"},
    {50, 29, kWhite, kLightGrey, "          Deployment          "},
    {52, 31, kWhite, kBlue, "Player 1 : "},
    {52, 32, kWhite, kBlue, "Player 2 : "},
    {52, 33, kWhite, kBlue, "Player 3 : "},
    {52, 34, kWhite, kBlue, "Player 4 : "},
    {52, 41, kWhite, kBlue, "Name     : "},
};

enum class Shows { Position, Bits, RawByte, Zone, NameEntry };

// One value of the panel: where it goes, how many blanks clear its place first (and in which
// colours), the background it is written on in yellow, and what it shows.
struct PanelValue {
  int column, row;
  int clear_width, clear_fg, clear_bg;
  int background;
  Shows shows;
  // Position, Zone and NameEntry leave this at its default, since ValueText does not read it for
  // them.
  BitField bits{};  // the field for Bits; its byte for RawByte
};

using namespace hexcell;
// Fields that span all 8 bits of a byte, so that a raw byte is read through the same cell.Get as
// the bit fields and gives 0 to 255.
constexpr BitField kByte0{"byte 0", 0, 0, 8}, kByte1{"byte 1", 1, 0, 8}, kByte2{"byte 2", 2, 0, 8},
    kByte3{"byte 3", 3, 0, 8};

// A clear width of 0 is for text whose length does not change, such as one digit or the padded
// Zone. Where the length varies, the width covers the longest text: "Hex(44,39)", the last hex of
// the map, takes exactly the 10 blanks of the first entry.
constexpr PanelValue kPanelValues[] = {
    {63, 4, 10, kWhite, kBlue, kBlue, Shows::Position},
    {63, 8, 2, kWhite, kBlue, kBlue, Shows::Bits, OwnershipCountry},
    {63, 9, 0, kBlack, kBlack, kBlue, Shows::Bits, OwnershipPlayer},
    {70, 6, 10, kWhite, kBlack, kBlack, Shows::RawByte, kByte0},
    {68, 11, 10, kYellow, kBlack, kBlack, Shows::RawByte, kByte1},
    {63, 13, 0, kBlack, kBlack, kBlue, Shows::Bits, SupplyPlayer1},
    {63, 14, 0, kBlack, kBlack, kBlue, Shows::Bits, SupplyPlayer2},
    {63, 15, 0, kBlack, kBlack, kBlue, Shows::Bits, SupplyPlayer3},
    {63, 16, 0, kBlack, kBlack, kBlue, Shows::Bits, SupplyPlayer4},
    {76, 13, 0, kBlack, kBlack, kBlue, Shows::Zone},
    {69, 18, 10, kYellow, kBlack, kBlack, Shows::RawByte, kByte2},
    {63, 20, 0, kBlack, kBlack, kBlue, Shows::Bits, AxisBrilliant},
    {63, 21, 0, kBlack, kBlack, kBlue, Shows::Bits, AxisVictory},
    {63, 22, 0, kBlack, kBlack, kBlue, Shows::Bits, AxisTactical},
    {63, 25, 0, kBlack, kBlack, kBlue, Shows::Bits, AlliedBrilliant},
    {63, 26, 0, kBlack, kBlack, kBlue, Shows::Bits, AlliedVictory},
    {63, 27, 0, kBlack, kBlack, kBlue, Shows::Bits, AlliedTactical},
    {71, 29, 7, kYellow, kLightGrey, kLightGrey, Shows::RawByte, kByte3},
    {63, 31, 0, kBlack, kBlack, kBlue, Shows::Bits, DeploymentPlayer1},
    {63, 32, 0, kBlack, kBlack, kBlue, Shows::Bits, DeploymentPlayer2},
    {63, 33, 0, kBlack, kBlack, kBlue, Shows::Bits, DeploymentPlayer3},
    {63, 34, 0, kBlack, kBlack, kBlue, Shows::Bits, DeploymentPlayer4},
    {63, 41, 5, kYellow, kBlue, kBlue, Shows::NameEntry},
};

// Built by appending: "(" + std::to_string(...) trips a false -Wrestrict of GCC 12 at -O3.
std::string Joined(std::initializer_list<std::string_view> parts) {
  std::string text;
  // The views may point into std::to_string temporaries of the caller, which live only until its
  // full expression ends, so the characters are copied here.
  for (const std::string_view part : parts) text += part;
  return text;
}

std::string ValueText(const PanelValue& v, const HexCell& cell, int x, int y) {
  switch (v.shows) {
    case Shows::Position:
      // x and y count from 1 but are shown from 0: hex (13,8) reads "Hex(12,7)", the same numbers
      // the edit form puts into its step names.
      return Joined({"Hex(", std::to_string(x - 1), ",", std::to_string(y - 1), ")"});
    case Shows::Bits:
      return std::to_string(cell.Get(v.bits));
    case Shows::RawByte:
      return Joined({"(", std::to_string(cell.Get(v.bits)), ")"});
    case Shows::Zone:
      // "No " is padded to the length of "Yes" because this value has no clearing of its own;
      // without the blank, a change from Yes to No would leave the "s" behind.
      return cell.Get(Zone) != 0 ? "Yes" : "No ";
    case Shows::NameEntry:
      return std::to_string(cell.Get(NameEntry));
  }
  return {};
}
}  // namespace

void DrawHexPanel(TextScreen& screen) {
  for (const PanelBox& b : kPanelBoxes) screen.DrawBox(b.left, b.top, b.right, b.bottom, kWhite, kBlue, 1);
  // The labels go on after the boxes because many of them lie inside a frame.
  WriteTexts(screen, kPanelLabels);
}

void ShowHexInfo(App& app, int x, int y) {
  const HexCell& cell = app.doc.Records().map.At(x, y);
  for (const PanelValue& v : kPanelValues) {
    // Without the blanks a shorter text keeps the tail of the longer one before it: "Hex(9,9)"
    // over "Hex(10,10)" would read "Hex(9,9)0)".
    if (v.clear_width > 0)
      app.screen.WriteAt(v.column, v.row, v.clear_fg, v.clear_bg, std::string(static_cast<std::size_t>(v.clear_width), ' '));
    app.screen.WriteAt(v.column, v.row, kYellow, v.background, ValueText(v, cell, x, y));
  }
}

}  // namespace scn
