/*
 * Gives a label the behaviour of a link: blue underlined text, a pointing cursor, and a clicked
 * signal from a left-button release inside it or from Space, Return or Enter. An accessibility
 * interface reports it as a link, and its press action emits the same clicked signal. The
 * interface factory is installed once, when the first label is built, and answers only for the
 * LinkLabel class.
 */
#include "LinkLabel.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace {

class LinkAccessible : public QAccessibleWidget
{
public:
    explicit LinkAccessible(LinkLabel *link)
        : QAccessibleWidget(link, QAccessible::Link)
    {
        // Registers clicked() as the signal through which this link controls other objects.
        addControllingSignal(u"clicked()"_s);
    }

    QString text(QAccessible::Text kind) const override
    {
        // Without an accessible name of its own, the link is named by its shown text.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const LinkLabel *>(widget())->text();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override
    {
        // Press is listed first, ahead of the widget's own actions.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction())
            emit static_cast<LinkLabel *>(widget())->clicked();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface *linkInterface(const QString &className, QObject *object)
{
    // Any other class gets null, so this factory leaves it alone.
    return className == "LinkLabel"_L1 ? new LinkAccessible(static_cast<LinkLabel *>(object)) : nullptr;
}

} // namespace

LinkLabel::LinkLabel(QWidget *parent)
    : QLabel(parent)
{
    // The function-local static runs the installation only once, for the first label constructed.
    static const bool installed = [] {
        QAccessible::installFactory(linkInterface);
        return true;
    }();
    Q_UNUSED(installed);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    QPalette blue = palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    setPalette(blue);
    // Inside a panel of another background role the label would otherwise
    // take that role's text colour.
    setForegroundRole(QPalette::WindowText);
    setCursor(Qt::PointingHandCursor);
    // Tab reaches it; a click does not take the focus from where it was.
    setFocusPolicy(Qt::TabFocus);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // Only a left release that ends inside the label counts, so dragging off it before letting go
    // does nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void LinkLabel::keyPressEvent(QKeyEvent *event)
{
    // Return and keypad Enter act like Space; every other key goes on to the label.
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit clicked();
        break;
    default:
        QLabel::keyPressEvent(event);
    }
}
