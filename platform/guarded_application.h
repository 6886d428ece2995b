#pragma once

#include <QApplication>

namespace platform {

// The Qt application with the program's error wrapper: an error that
// escapes the handling of any event is reported and the program goes on,
// so that no exception ever crosses Qt's event loop.
class GuardedApplication : public QApplication
{
    Q_OBJECT

public:
    GuardedApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace platform
