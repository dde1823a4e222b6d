/*
 * Stores each confirmed colour so the next chooser opens on it.
 */
#include "ColorDialog.h"

#include "base/ColorChooser.h"

std::optional<QColor> ColorDialog::Execute()
{
    const std::optional<QColor> chosen = ColorChooser::choose(Color);
    if (chosen)
        Color = *chosen;
    return chosen;
}
