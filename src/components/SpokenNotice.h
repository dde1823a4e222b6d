#pragma once

#include <QWidget>

class SpokenNoticeText;

// Says a short text through the screen reader, wherever the keyboard focus
// is: for what changes without the focus moving (a verdict, the next
// question, a count stepped with the arrows). It is a window that is never
// shown, owned by the window it speaks for; for the accessibility bus it is
// a status bar holding one notification, which a screen reader reads out as
// it appears, without naming its role. Qt 6.4 tells a changed name or description of the
// focused control without the new text, so those events stay unread.
class SpokenNotice : public QWidget
{
    Q_OBJECT

public:
    explicit SpokenNotice(QWidget *window);

    void say(const QString &text);
    // What was said last.
    QString text() const;

private:
    SpokenNoticeText *m_text;
};
