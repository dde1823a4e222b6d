#include "ScreenReaderLog.h"

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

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
    // A notification without text (the empty one shown with its window) says nothing.
    if (event->type() == QAccessible::ObjectShow && control->role() == QAccessible::Notification
        && !name.isEmpty())
        current->said.append(name);
}

} // namespace

ScreenReaderLog::ScreenReaderLog()
{
    current = this;
    QAccessible::installUpdateHandler(record);
    setActive(true);
}

ScreenReaderLog::~ScreenReaderLog()
{
    setActive(false);
    QAccessible::installUpdateHandler(nullptr);
    current = nullptr;
}

// Qt passes events on only while a screen reader listens, which the
// platform tells; here the log is the listener, on any platform.
void ScreenReaderLog::setActive(bool active)
{
    if (QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(active);
}

QStringList ScreenReaderLog::take()
{
    QStringList texts = said;
    said.clear();
    events.clear();
    return texts;
}
