/*
 * Opens a colour dialog over the active window, unless a handler is installed, which then answers
 * instead.
 */
#include "ColorChooser.h"

#include <QApplication>
#include <QColorDialog>

namespace {

// Empty until setHandler is called, so the real dialog is used by default.
ColorChooser::Handler &handler()
{
    static ColorChooser::Handler current;
    return current;
}

} // namespace

namespace ColorChooser {

std::optional<QColor> choose(const QColor &initial)
{
    if (handler())
        return handler()(initial);
    const QColor chosen = QColorDialog::getColor(initial, QApplication::activeWindow());
    // QColorDialog returns an invalid colour on cancel, which becomes nothing.
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

void setHandler(Handler newHandler)
{
    handler() = std::move(newHandler);
}

} // namespace ColorChooser
