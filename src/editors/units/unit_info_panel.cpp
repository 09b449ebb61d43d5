/*
 * Draws the panel beside the map in two passes: labels and marks, which are the same for any unit,
 * and then the values of one unit. A single table drives both and gives each row its label, colour
 * and record field, so a label and its value cannot end up on different rows. The same table
 * supplies label text for the names of edit steps. The hex position stands apart from the table,
 * since it joins two record fields on one row.
 */
#include "editors/units/unit_info_panel.h"

#include "format/pc_colors.h"

#include <string>

namespace scn {

namespace {
// The three colours mark how freely a field may be changed; they affect the labels only, as values
// are yellow throughout.
constexpr int kChangeWith = 2;  // green: not recommended to change
constexpr int kUnknown = 7;     // light grey
constexpr int kFree = 15;       // white: change freely
// Labels are 19 characters wide, so one starting at 51 ends at 69, right before the value column.
// A longer label would run into the value.
constexpr int kStarColumn = 50, kLabelColumn = 51, kValueColumn = 70;
// Has no entry in the row table, so UnitPanelLabel returns an empty text for it.
constexpr int kPositionRow = 2;
constexpr std::size_t kValueWidth = 10;  // columns 70 to 79, inside the frame

// Describes one panel row. The field tells where in the unit record the value is read; the flag
// only adds a star.
struct PanelRow {
  int row;
  const char* label;
  int colour;
  RecordField field;
  // Marks values the game takes from the equipment file, as the F2 note of the unit editor
  // explains. It does not block editing.
  bool information_only = false;
};

// Rows run from 3 to 49 without gaps, and each must agree with the row of the same field in the
// unit form. Row numbers must be unique, because a label lookup stops at the first match; label
// texts need not be, as the "Unknown" rows show.
constexpr PanelRow kRows[] = {
    {3, "Unit number      : ", kChangeWith, unit::UnitNumber},
    {4, "Player unit count: ", kChangeWith, unit::PlayerUnitCount},
    {5, "Player           : ", kChangeWith, unit::Player},
    {6, "Country          : ", kChangeWith, unit::Country},
    {7, "Side             : ", kChangeWith, unit::Side},
    {8, "Unit code        : ", kChangeWith, unit::UnitCode},
    {9, "Unit apperence   : ", kChangeWith, unit::UnitAppearance},
    {10, "Movement         : ", kChangeWith, unit::Movement, true},
    {11, "Dobbelt ammo     : ", kChangeWith, unit::DoubleAmmo, true},
    {12, "Unit mount code  : ", kChangeWith, unit::UnitMountCode},
    {13, "Transport type   : ", kChangeWith, unit::TransportType},
    {14, "Transporter fuel : ", kChangeWith, unit::TransporterFuel, true},
    {15, "Leaders unknown  : ", kChangeWith, unit::LeadersUnknown, true},
    {16, "Unit deployed    : ", kChangeWith, unit::UnitDeployed},
    {17, "Unit direction   : ", kChangeWith, unit::UnitDirection},
    {18, "Unknown          : ", kUnknown, unit::Unknown24},
    {19, "Unknown          : ", kUnknown, unit::Unknown43},
    {20, "Unknown          : ", kUnknown, unit::Unknown45},
    {21, "Unknown          : ", kUnknown, unit::Unknown47},
    {22, "Unknown          : ", kUnknown, unit::Unknown49},
    {23, "Unknown          : ", kUnknown, unit::Unknown62},
    {24, "Unknown          : ", kUnknown, unit::Unknown63},
    {25, "Unknown          : ", kUnknown, unit::Unknown64},
    {26, "Unknown          : ", kUnknown, unit::Unknown0},
    {27, "Unknown          : ", kUnknown, unit::Unknown2},
    {28, "Unknown          : ", kUnknown, unit::Unknown3},
    {29, "Unknown          : ", kUnknown, unit::Unknown4},
    {30, "Unknown          : ", kUnknown, unit::Unknown5},
    {31, "Unknown          : ", kUnknown, unit::Unknown6},
    {32, "Unknown          : ", kUnknown, unit::Unknown7},
    {33, "Name selecter    : ", kFree, unit::NameSelector},
    {34, "Name entry       : ", kFree, unit::NameEntry},
    {35, "Leader index     : ", kFree, unit::LeaderIndex},
    {36, "Experince level  : ", kFree, unit::ExperienceLevel},
    {37, "Experince bar    : ", kFree, unit::ExperienceBar},
    {38, "Reinforcement    : ", kFree, unit::Reinforcement},
    {39, "Entrenchment     : ", kFree, unit::Entrenchment},
    {40, "Total strenght   : ", kFree, unit::TotalStrength, true},
    {41, "Current strenght : ", kFree, unit::CurrentStrength},
    {42, "AD destroyed     : ", kFree, unit::AdDestroyed},
    {43, "AT destroyed     : ", kFree, unit::AtDestroyed},
    {44, "ATY destroyed    : ", kFree, unit::AtyDestroyed},
    {45, "INF destoyed     : ", kFree, unit::InfDestroyed},
    {46, "RCN destoyed     : ", kFree, unit::RcnDestroyed},
    {47, "TK destoyed      : ", kFree, unit::TkDestroyed},
    {48, "FTR destoyed     : ", kFree, unit::FtrDestroyed},
    {49, "TB & ATP destoyed: ", kFree, unit::TbAtpDestroyed},
};
}  // namespace

void WriteUnitPanelLabels(TextScreen& screen) {
  screen.WriteAt(kLabelColumn, kPositionRow, kChangeWith, kBlue, "Hex position     : ");
  for (const PanelRow& r : kRows) {
    screen.WriteAt(kLabelColumn, r.row, r.colour, kBlue, r.label);
    // The star sits in the column left of the label, so it never shifts the text.
    if (r.information_only) screen.WriteAt(kStarColumn, r.row, kYellow, kBlue, "*");
  }
}

// Returns a view into the constant label text, so it stays valid after the call.
std::string_view UnitPanelLabel(int row) {
  for (const PanelRow& r : kRows) {
    if (r.row != row) continue;
    std::string_view label(r.label);
    // Cuts at the colon: "Experince level  : " becomes "Experince level  ", still with its
    // padding.
    label = label.substr(0, label.find(':'));
    // Drops the padding. With no blank before the colon, as in "TB & ATP destoyed: ", nothing more
    // is removed; an all-blank label would give an empty text, since npos + 1 is 0.
    return label.substr(0, label.find_last_not_of(' ') + 1);
  }
  return {};
}

// The trailing blanks wipe the rest of a longer value of the unit shown before. A position far
// off the map (kept by units never repaired) is cut at the frame rather than run into row 3,
// and the position row is blanked up to the frame, so no part of such a cut value stays behind.
void ShowUnitInfo(TextScreen& screen, const UnitRecord& unit) {
  std::string position = "(" + std::to_string(unit.Get(unit::HexPositionX)) + "," +
                         std::to_string(unit.Get(unit::HexPositionY)) + ")  ";
  // Pads or cuts to exactly ten characters: "(12,9)  " gains two blanks, while "(65535,65535)  "
  // is cut to "(65535,655".
  position.resize(kValueWidth, ' ');
  screen.WriteAt(kValueColumn, kPositionRow, kYellow, kBlue, position);
  // One digit and four blanks cover five columns, enough to wipe a five-digit value; 65535 with
  // its blanks takes nine columns and still ends inside the frame.
  for (const PanelRow& r : kRows)
    screen.WriteAt(kValueColumn, r.row, kYellow, kBlue, std::to_string(unit.Get(r.field)) + "    ");
}

}  // namespace scn
