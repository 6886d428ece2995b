#pragma once

#include "platform/disclosure_triangle.h"

// A disclosure triangle whose next Action can be told to do nothing: code
// that sets the value clears doRunActionEvent first, and the Action handler
// only arms it again, so that only the user's clicks do the work.
class qbTriangle : public platform::DisclosureTriangle
{
    Q_OBJECT

public:
    explicit qbTriangle(QWidget *parent = nullptr) : platform::DisclosureTriangle(parent) {}

    bool doRunActionEvent = true;
};
