/*
 * Wraps the popup's opening and closing in a signal before and after.
 */
#include "DropDownList.h"

void DropDownList::showPopup()
{
    emit droppingDown();
    QComboBox::showPopup();
}

void DropDownList::hidePopup()
{
    QComboBox::hidePopup();
    emit closedUp();
}
