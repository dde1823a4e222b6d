#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;
class SpokenNotice;

// A pair of arrow buttons that step a whole number between two bounds and
// show it in a read-only box beside them. A step by the user is said to
// screen readers.
class UpDown : public QWidget
{
    Q_OBJECT

public:
    explicit UpDown(QWidget *parent = nullptr);

    void setBuddy(QLineEdit *edit);
    void setRange(int minimum, int maximum);
    void setSingleStep(int step);
    // What the arrows say to a screen reader and under the pointer.
    void setButtonNames(const QString &up, const QString &down);

    int value() const { return m_value; }
    void setValue(int value);

    void stepUp() { step(m_step); }
    void stepDown() { step(-m_step); }

signals:
    void valueChanged(int value);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void step(int by);

    QToolButton *m_up;
    QToolButton *m_down;
    QLineEdit *m_buddy = nullptr;
    SpokenNotice *m_notice;
    int m_minimum = 0;
    int m_maximum = 100;
    int m_step = 1;
    int m_value = 0;
};
