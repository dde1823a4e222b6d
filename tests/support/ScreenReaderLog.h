#pragma once

#include <QAccessible>
#include <QStringList>

// Records, while it lives, what the program tells a screen reader through
// Qt's accessibility interface: every text a notification says as it
// appears, and every event with the name of the control it is about.
class ScreenReaderLog
{
public:
    struct Event
    {
        QAccessible::Event type;
        QAccessible::Role role;
        QString name;
    };

    ScreenReaderLog();
    ~ScreenReaderLog();

    // The texts said so far, oldest first; emptied by take().
    QStringList said;
    QList<Event> events;

    QStringList take();

private:
    static void setActive(bool active);
};
