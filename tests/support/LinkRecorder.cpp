/*
 * Records each address the program asks to open instead of opening it, while it lives.
 */
#include "LinkRecorder.h"

#include "base/SystemLinks.h"

LinkRecorder::LinkRecorder()
{
    SystemLinks::setHandler([this](const QUrl &address) { opened << address; });
}

LinkRecorder::~LinkRecorder()
{
    SystemLinks::setHandler({});
}
