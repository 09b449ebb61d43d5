#pragma once

namespace scn::picture {

// Gives back what cairo and fontconfig keep for drawing text, for a program that has drawn its
// last picture: a leak checker then sees nothing left. No cairo object may be alive.
void ReleaseFontCaches();

}  // namespace scn::picture
