#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <variant>

#include "app.h"

namespace scn {

// One entry field of a tool's form: place, neighbours, picture and range. Its value lives in
// a working copy of the tool, never in a record.
struct EntryField {
  int id, up, down, left, right, column, row;
  std::string_view picture;
  int min, max;
};
using EntryVariable = std::variant<std::uint8_t*, std::uint16_t*>;

// Runs the form of the fields, each bound to entry(id), from field 1; true when F10 ended it.
bool RunEntryForm(App& app, std::span<const EntryField> fields,
                  const std::function<EntryVariable(int id)>& entry);

}  // namespace scn
