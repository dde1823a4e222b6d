#include "HistorySaving.h"

#include "base/Messages.h"
#include "history/History.h"

namespace HistorySaving {

bool save(History &history)
{
    QString failure;
    if (history.save(&failure))
        return true;
    Messages::show(failure);
    return false;
}

} // namespace HistorySaving
