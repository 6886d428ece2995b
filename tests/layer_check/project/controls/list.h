/*
 * Declares list() on top of the platform event and content text headers.
 */
#pragma once
#include "platform/event.h"
#include "content/text.h"

int list();
