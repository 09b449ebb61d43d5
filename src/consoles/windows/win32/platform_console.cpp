/*
 * Makes the Win32 console the one that OpenPlatformConsole hands out.
 */
#include "consoles/platform_console.h"

#include "consoles/windows/win32/windows_console.h"

namespace scn {

std::unique_ptr<Console> OpenPlatformConsole(bool use_mouse) { return std::make_unique<WindowsConsole>(use_mouse); }

}  // namespace scn
