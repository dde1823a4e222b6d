#pragma once

#include "AppDirFixture.h"
#include "MessageRecorder.h"
#include "app/WindowSet.h"

#include <memory>

// The language data the build delivered (sys/ beside the program, read, never
// written) in a fresh program folder, with all the windows made in one
// language, sound off and tables 3 and 7 chosen.
class DeliveredProgram
{
public:
    explicit DeliveredProgram(const QString &code);

    AppDirFixture dir;
    MessageRecorder recorder;
    std::unique_ptr<WindowSet> windows;
};
