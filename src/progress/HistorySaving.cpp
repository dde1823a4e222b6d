/*
 * Saves the history; on failure shows the reported failure for its file and returns false.
 */
#include "HistorySaving.h"

#include "base/Messages.h"
#include "history/History.h"

namespace HistorySaving {

bool save(History &history)
{
    SafeFile::Result failure = SafeFile::Result::Written;
    if (history.save(&failure))
        return true;
    Messages::showFailure(failure, history.file());
    return false;
}

} // namespace HistorySaving
