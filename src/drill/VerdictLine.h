#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

class QLabel;

// The result line: a judged operation in green with a check mark beside it
// after a right answer, in red with a cross after a wrong one; the drill's
// state texts in grey with no picture, since the colour and the mark belong
// to verdicts alone. The picture tells the verdict without its colour.
class VerdictLine
{
public:
    enum class State { Waiting, Right, Wrong };

    VerdictLine(QLabel *line, QLabel *picture);

    // The colour of a verdict's text: green, red, or grey while waiting.
    static QColor colour(State state);

    void showVerdict(bool right, const QString &operation);
    void showState(const QString &text);

    // The check mark or the cross, square at the width asked for.
    QPixmap picture(QSize size) const;

    // What a screen reader says for the check mark and the cross.
    void setNames(const QString &right, const QString &wrong);

private:
    void show(State state);
    void paint();
    void namePicture();

    QLabel *m_line;
    QLabel *m_picture;
    QString m_rightName;
    QString m_wrongName;
    State m_state = State::Waiting;
};
