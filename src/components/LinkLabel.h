#pragma once

#include <QLabel>

// A blue underlined text that acts when clicked, or when the keyboard brings
// the focus to it with Tab and Space or Enter is pressed; screen readers
// know it as a link.
class LinkLabel : public QLabel
{
    Q_OBJECT

public:
    explicit LinkLabel(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
