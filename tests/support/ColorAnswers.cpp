/*
 * Stands in for the color dialog while it lives: each opening records the initial color's number,
 * then answers with the next given number, or cancels once the list is used up or that answer is
 * empty.
 */
#include "ColorAnswers.h"

#include "base/ColorChooser.h"
#include "components/ColorValue.h"

ColorAnswers::ColorAnswers(QList<std::optional<int>> given)
    : answers(std::move(given))
{
    ColorChooser::setHandler([this](const QColor &initial) -> std::optional<QColor> {
        openedOn << ColorValue::fromColor(initial).number();
        const std::optional<int> answer = answers.isEmpty() ? std::nullopt : answers.takeFirst();
        if (!answer)
            return std::nullopt;
        return ColorValue::toColor(*answer);
    });
}

ColorAnswers::~ColorAnswers()
{
    // Clearing the handler keeps later openings from reaching this destroyed object.
    ColorChooser::setHandler({});
}
