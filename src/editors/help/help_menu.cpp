/*
 * Runs a modal menu: the screen under it is saved, the box is drawn, and each key is looked up in
 * the topic table until Esc brings the saved screen back. A chosen topic runs inside this loop.
 */
#include "editors/help/help_menu.h"

#include "editors/help/help_topic.h"
#include "format/pc_colors.h"
#include "screen/message_box.h"

namespace scn {

namespace {
// Differs from the topic window's slot 2, as both saved screens are held while a topic is open.
constexpr int kMenuSlot = 3;

constexpr ScreenText kMenuLines[] = {
    {26, 10, kYellow, kBlue, "F1 : Scenario data."},
    {26, 11, kYellow, kBlue, "F2 : Player data."},
    {26, 12, kYellow, kBlue, "F3 : Hex map data."},
    {26, 13, kYellow, kBlue, "F4 : General map data."},
    {26, 14, kYellow, kBlue, "F5 : Unit data."},
    {26, 15, kYellow, kBlue, "F6 : Program history."},
};

// The menu's window is a message box's, but the menu reads its own keys.
MessageBox MenuBox() {
  return {24, 9, 56, 16, kWhite, kBlue,
          {{9, kWhite, kBlue, " Help "}, {16, kWhite, kBlue, " ESC : Quit "}},
          kMenuLines, kMenuSlot};
}

const HelpTopic* TopicOfKey(KeyCode key) {
  for (const HelpTopic& topic : HelpTopics())
    if (topic.key == key) return &topic;
  return nullptr;
}
}  // namespace

void ShowHelpMenu(App& app) {
  const MessageBox menu = MenuBox();
  app.screen.SaveScreen(menu.slot);
  DrawMessageBox(app.screen, menu);
  // The menu is not redrawn after a topic, because ShowHelpTopic restores the screen it found.
  for (KeyCode key = app.GetKey(); key != key::Esc; key = app.GetKey())
    if (const HelpTopic* topic = TopicOfKey(key)) ShowHelpTopic(app, *topic);
  app.screen.RestoreScreen(menu.slot);
}

}  // namespace scn
