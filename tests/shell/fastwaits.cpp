// Linked into every screen test: all waits of the stage pass at once, before the first test starts.
#include "media.h"

namespace {
const bool fastWaits = (qv::setWaitSpeed(0), true);
} // namespace
