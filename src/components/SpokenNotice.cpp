#include "SpokenNotice.h"

#include <QAccessible>
#include <QAccessibleWidget>

using namespace Qt::StringLiterals;

// The notification itself: its name is the text to say.
class SpokenNoticeText : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
    QString text;
};

namespace {

class NoticeTextAccessible : public QAccessibleWidget
{
public:
    explicit NoticeTextAccessible(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? static_cast<SpokenNoticeText *>(widget())->text : QString();
    }
};

QAccessibleInterface *noticeInterface(const QString &className, QObject *object)
{
    if (className == "SpokenNoticeText"_L1)
        return new NoticeTextAccessible(static_cast<QWidget *>(object));
    if (className == "SpokenNotice"_L1)
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::StatusBar);
    return nullptr;
}

} // namespace

// A window of its own, never shown: a screen reader says a notification
// with the context of the window holding it, and for a dialog that context
// is every label of the dialog, read again before each text.
SpokenNotice::SpokenNotice(QWidget *window)
    : QWidget(window, Qt::Tool)
    , m_text(new SpokenNoticeText(this))
{
    static const bool installed = [] {
        QAccessible::installFactory(noticeInterface);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(u"SpokenNotice"_s);
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    m_text->setGeometry(0, 0, 0, 0);
}

// A notification that appears is read at once; this one is always there
// and appears again for every text.
void SpokenNotice::say(const QString &text)
{
    m_text->text = text;
    QAccessibleEvent appeared(m_text, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&appeared);
}

QString SpokenNotice::text() const
{
    return m_text->text;
}

#include "SpokenNotice.moc"
