#pragma once

#include <tbb/spin_mutex.h>

namespace QOR {

/// TBB's one-byte spin lock, under a name that can be forward-declared.
///
/// Only source files include TBB, and so this header, which is not installed. A public class declares such a
/// type for its static member instead.
struct SpinMutex : tbb::spin_mutex {};

} // namespace QOR
