#pragma once

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QObject>
#include <QString>

// A window's control, found by its name as the tests find every control; a
// missing one ends the test run at once.
template<typename Control>
Control *control(const QObject *window, const QString &name)
{
    auto *found = window->findChild<Control *>(name);
    if (!found)
        qFatal("The window has no control %s", qPrintable(name));
    return found;
}

// The text a label, a button or a group box shows; none for other controls.
inline QString shownText(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (const auto *group = qobject_cast<const QGroupBox *>(widget))
        return group->title();
    return {};
}
