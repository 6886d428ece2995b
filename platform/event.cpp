/*
 * Writes an error that escaped a handler to standard error, flushing so that it appears at once.
 */
#include "platform/event.h"

#include <cstdio>

namespace platform {

void reportUnhandledError(const char *what)
{
    std::fprintf(stderr, "Unhandled error in an event handler: %s\n", what ? what : "unknown error");
    std::fflush(stderr);
}

} // namespace platform
