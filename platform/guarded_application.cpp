/*
 * Runs every Qt event dispatch through guarded, so a thrown error is reported and notify returns
 * false.
 */
#include "platform/guarded_application.h"

#include "platform/event.h"

namespace platform {

GuardedApplication::GuardedApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    return guarded([&] { return QApplication::notify(receiver, event); });
}

} // namespace platform
