#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;

// The verdict beside the question, large enough to be seen from across the
// room: a tick after a right answer; a cross after a wrong one, with the
// answer given and the right one under it ("54 → 56"). The window shows it
// after each judgement and hides it at the pupil's next key; it draws itself
// at any size.
class VerdictMark : public QWidget
{
    Q_OBJECT

public:
    explicit VerdictMark(QWidget *parent = nullptr);

    void showRight();
    void showWrong(const QString &given, const QString &right);

    bool isRight() const { return m_right; }

    // The answer given, or "?" when none was, an arrow and the right one.
    static QString correction(const QString &given, const QString &right);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeCorrection();
    QRect markRect() const;

    QLabel *m_correction;
    bool m_right = true;
    QPixmap m_mark;
};
