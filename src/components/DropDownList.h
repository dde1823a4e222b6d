#pragma once

#include <QComboBox>

// A drop-down list that tells when it is about to open, before the pupil
// sees its entries, and when it has closed, picked or not.
class DropDownList : public QComboBox
{
    Q_OBJECT

public:
    using QComboBox::QComboBox;

    void showPopup() override;
    void hidePopup() override;

signals:
    void droppingDown();
    void closedUp();
};
