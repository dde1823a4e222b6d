/*
 * Captures the program's messages while it lives: beeps are counted, questions and other messages
 * kept apart, and every call answers with the given value.
 */
#include "MessageRecorder.h"

#include "base/Messages.h"

MessageRecorder::MessageRecorder(bool answer)
{
    Messages::setHandler([this, answer](Messages::Kind kind, const QString &text) {
        if (kind == Messages::Kind::Beep)
            ++beeps;
        else
            (kind == Messages::Kind::Question ? questions : messages) << text;
        return answer;
    });
}

MessageRecorder::~MessageRecorder()
{
    Messages::setHandler({});
}
