/*
 * Holds the fixed tables of escape sequences that the key reader binds on top of the terminal's
 * own entry. The reader takes the keypad first, then the usual sequences, then the Ctrl keys, and
 * passes over a sequence that already gives a key the program reads. A sequence listed twice would
 * therefore normally keep its first key.
 */
#include "consoles/terminal/key_sequences.h"

#include "screen/pc/pc_keyboard.h"

namespace scn {

namespace {

constexpr KeySequence kKeypad[] = {
    {"\x1bOM", key::Enter}, {"\x1bOp", '0'}, {"\x1bOq", '1'}, {"\x1bOr", '2'}, {"\x1bOs", '3'},
    {"\x1bOt", '4'},        {"\x1bOu", '5'}, {"\x1bOv", '6'}, {"\x1bOw", '7'}, {"\x1bOx", '8'},
    {"\x1bOy", '9'},        {"\x1bOk", '+'}, {"\x1bOm", '-'}, {"\x1bOj", '*'}, {"\x1bOo", '/'},
    {"\x1bOn", '.'},        {"\x1bOl", ','},
};

// Several sequences may give one key: ESC [ A, ESC O A and ESC [ 1;2A are all Up, the last without
// its Shift. The numbers before the tilde have gaps: F5 is 15 but F6 is 17, and F10 is 21 but F11
// is 23, so a code cannot be found by counting.
constexpr KeySequence kUsual[] = {
    {"\x1b[A", key::Up},       {"\x1b[B", key::Down},     {"\x1b[C", key::Right},
    {"\x1b[D", key::Left},     {"\x1bOA", key::Up},       {"\x1bOB", key::Down},
    {"\x1bOC", key::Right},    {"\x1bOD", key::Left},     {"\x1b[H", key::Home},
    {"\x1b[F", key::End},      {"\x1bOH", key::Home},     {"\x1bOF", key::End},
    {"\x1b[1~", key::Home},    {"\x1b[4~", key::End},     {"\x1b[7~", key::Home},
    {"\x1b[8~", key::End},     {"\x1b[2~", key::Ins},     {"\x1b[3~", key::Del},
    {"\x1b[5~", key::PgUp},    {"\x1b[6~", key::PgDn},    {"\x1bOP", key::F1},
    {"\x1bOQ", key::F2},       {"\x1bOR", key::F3},       {"\x1bOS", key::F4},
    {"\x1b[11~", key::F1},     {"\x1b[12~", key::F2},     {"\x1b[13~", key::F3},
    {"\x1b[14~", key::F4},     {"\x1b[15~", key::F5},     {"\x1b[17~", key::F6},
    {"\x1b[18~", key::F7},     {"\x1b[19~", key::F8},     {"\x1b[20~", key::F9},
    {"\x1b[21~", key::F10},    {"\x1b[23~", key::F11},    {"\x1b[24~", key::F12},
    {"\x1b[[A", key::F1},      {"\x1b[[B", key::F2},      {"\x1b[[C", key::F3},
    {"\x1b[[D", key::F4},      {"\x1b[[E", key::F5},      {"\x1b[Z", key::ShiftTab},
    {"\x1b[1;2A", key::Up},    {"\x1b[1;2B", key::Down},  {"\x1b[1;2C", key::Right},
    {"\x1b[1;2D", key::Left},  {"\x1b[1;2H", key::Home},  {"\x1b[1;2F", key::End},
    {"\x1b[2;2~", key::Ins},   {"\x1b[3;2~", key::Del},   {"\x1b[5;2~", key::PgUp},
    {"\x1b[6;2~", key::PgDn},
};

constexpr KeyCode Ctrl(std::string_view label) { return PcKeyCode(label, KeyForm::kCtrl); }

// The reader binds both strings of a row: what the entry gives for the capability, and the usual
// sequence if that still has no key.
constexpr ModifiedKey kModified[] = {
    {"kLFT5", "\x1b[1;5D", Ctrl("Left")}, {"kRIT5", "\x1b[1;5C", Ctrl("Right")},
    {"kEND5", "\x1b[1;5F", Ctrl("End")},  {"kNXT5", "\x1b[6;5~", Ctrl("PgDn")},
    {"kHOM5", "\x1b[1;5H", Ctrl("Home")}, {"kPRV5", "\x1b[5;5~", Ctrl("PgUp")},
};

}  // namespace

// The tables have static storage, so the spans stay valid for the whole run.
std::span<const KeySequence> KeypadSequences() { return kKeypad; }
std::span<const KeySequence> UsualSequences() { return kUsual; }
std::span<const ModifiedKey> ModifiedKeys() { return kModified; }

}  // namespace scn
