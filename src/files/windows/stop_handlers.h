#pragma once
// The Windows side's own: the console's control handler runs on a thread of its own, so the
// steps that a stop handler must not cut apart are held by a lock that it takes too.
#include <mutex>

namespace scn::windows {

std::recursive_mutex& StopHandlersLock();

}  // namespace scn::windows
