#include "ScreenReaderLog.h"

namespace {

ScreenReaderLog *current = nullptr;

void record(QAccessibleEvent *event)
{
    if (!current)
        return;
    QAccessibleInterface *control = event->accessibleInterface();
    if (!control)
        return;
    const QString name = control->text(QAccessible::Name);
    current->events.append({event->type(), control->role(), name});
    if (event->type() == QAccessible::ObjectShow && control->role() == QAccessible::Notification)
        current->said.append(name);
}

} // namespace

ScreenReaderLog::ScreenReaderLog()
{
    current = this;
    QAccessible::installUpdateHandler(record);
    QAccessible::setActive(true);
}

ScreenReaderLog::~ScreenReaderLog()
{
    QAccessible::installUpdateHandler(nullptr);
    current = nullptr;
}

QStringList ScreenReaderLog::take()
{
    QStringList texts = said;
    said.clear();
    events.clear();
    return texts;
}
