/*
 * Lets the user pick a player and edits that player's record in a form. SelectPlayer keeps its
 * window up in a key loop and calls EditPlayerData for the chosen player; that hands the tables
 * here to RunRecordForm, which does the editing and storing. The labels and the field table are
 * tied together by row, so they must be changed together.
 */
#include "editors/players/player_editor.h"

#include "editors/must_load_box.h"
#include "editors/players/countries_list.h"
#include "editors/editor_screen.h"

namespace scn {

namespace {
constexpr int W = kLabelForeground, B = kWindowBackground;
// Must differ from kEditorSlot: the form saves its own screen while this one is still held.
constexpr int kSelectSlot = 2;

constexpr ScreenText kSelectTexts[] = {
    {33, 9, 14, B, "F1 : Player 1"},   {33, 10, 14, B, "F2 : Player 2"},
    {33, 11, 14, B, "F3 : Player 3"},  {33, 12, 14, B, "F4 : Player 4"},
    {33, 13, 7, B, "F5 : Prestige 1"}, {33, 14, 7, B, "F6 : Prestige 2"},
    {33, 15, 7, B, "F7 : Prestige 3"}, {33, 16, 7, B, "F8 : Prestige 4"},
};

// Rows 3 to 15 pair with the 13 entries of kFields in order, the first field being on row 3. The
// label of a row also names the edit history step of its field, so rewording it changes that name.
constexpr ScreenText kFormTexts[] = {
    {3, 3, W, B, "Main country      :         F1 for list of countrys"},
    {3, 4, W, B, "Minor country 1   :         F1 for list of countrys"},
    {3, 5, W, B, "Minor country 2   :         F1 for list of countrys"},
    {3, 6, W, B, "Minor country 3   :         F1 for list of countrys"},
    {3, 7, W, B, "Minor country 4   :         F1 for list of countrys"},
    {3, 8, W, B, "Attack Stance     :         0:defensive 1:aggressive"},
    {3, 9, W, B, "Ship transport    :         Avaliable ship transporter"},
    {3, 10, W, B, "Air transport     :         Avaliable air transporter"},
    {3, 11, W, B, "Number of units   :         New units"},
    {3, 12, W, B, "Number of units   :         Current units"},
    {3, 13, W, B, "AI arrival        :         Possible obsolete"},
    {3, 14, W, B, "AI bucket         :         Possible obsolete"},
    {3, 15, W, B, "Side              :         0:Axis 1:Allied"},
    {3, 20, W, B, "Country repeat it self every 32. Thats why you might see numbers higher"},
    {3, 21, W, B, "then there is countries."},
    {3, 22, W, B, "No data in a field, means a 0."},
};

constexpr EditorScreen kFormScreen{" Edit Player data ", " ESC : Exit  F10 : Use ", 19, kFormTexts};

// Bytes 0 to 16 of the record. The screen shows the ship count above the air count although the
// record holds the air count first; the ship field has no trailing blank.
constexpr RingField kFields[] = {
    {player::MainCountry, "### "},    {player::MinorCountry1, "### "},
    {player::MinorCountry2, "### "},  {player::MinorCountry3, "### "},
    {player::MinorCountry4, "### "},  {player::AttackStance, "### "},
    {player::ShipTransport, "###"},   {player::AirTransport, "### "},
    {player::NewUnits, "#####"},    {player::CurrentUnits, "#####"},
    {player::AiArrival, "#####"},   {player::AiBucket, "#####"},
    {player::Side, "### "},
};

void DrawSelectWindow(TextScreen& screen) {
  ShadowedWindow(screen, 31, 8, 49, 17, kWhite, kBlue, 2, kShadowDownRight);
  screen.WriteCentred(8, kWhite, kBlue, " Select Player ");
  screen.WriteCentred(17, kWhite, kBlue, " ESC : Exit ");
  WriteTexts(screen, kSelectTexts);
}
}  // namespace

void SelectPlayer(App& app) {
  if (!ScenarioLoadedOrSaySo(app)) return;
  app.screen.SaveScreen(kSelectSlot);
  DrawSelectWindow(app.screen);
  // No redraw is needed after a form, since RunRecordForm puts back the screen it covered, this
  // window included. The player number comes from the distance to F1, so F3 gives 3; this needs
  // the codes of F1 to F4 to follow one another.
  for (KeyCode key = app.GetKey(); key != key::Esc; key = app.GetKey())
    if (key >= key::F1 && key <= key::F4) EditPlayerData(app, key - key::F1 + 1);
  app.screen.RestoreScreen(kSelectSlot);
}

void EditPlayerData(App& app, int player) {
  // Players count from 1 and records from 0, so player 4 edits record 3; a player of 0 would wrap
  // to a huge index. Column 23 is the first cell after the 20 characters of label that start at
  // column 3.
  RunRecordForm(app, kFormScreen, kFields, 23, {BlockId::kPlayers, static_cast<std::size_t>(player - 1)},
                [&app](KeyCode& key, int& field_id, int& refresh) {
                  // The key, field and refresh flag are passed on by reference, so what the hook
                  // changes reaches the form. Capturing app by reference holds because the form
                  // ends before RunRecordForm returns.
                  CountryListHook(app, key, field_id, refresh);
                },
                "Player " + std::to_string(player));
}

}  // namespace scn
