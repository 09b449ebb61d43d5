#include "shell/main_commands.h"

#include "ui/message_box.h"

namespace scn {

namespace {
void About(App& app) { ShowAboutBox(app); }

constexpr MainCommand kMainCommands[] = {
    {key::F7, About},
};
}  // namespace

std::span<const MainCommand> MainCommands() { return kMainCommands; }

}  // namespace scn
