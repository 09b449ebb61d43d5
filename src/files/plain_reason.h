#pragma once
// The platform gives: nothing; errno values are the one language of the file layer's failures.
#include <string>

namespace scn {

// An errno in plain words: "access is denied", "the disk is full".
std::string PlainReason(int error);

}  // namespace scn
