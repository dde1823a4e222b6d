/*
 * A card widget that shows a large tick, or a cross with the correction beneath it. showRight and
 * showWrong set the verdict, drop the cached mark and show the widget. paintEvent draws the card
 * and rebuilds the mark at markRect's size whenever the cache is empty. resizeEvent drops the
 * cache and refits the correction, whose font shrinks to fit the room below the cross.
 */
#include "VerdictMark.h"

#include "DrillIcons.h"
#include "VerdictLine.h"
#include "components/NamedChild.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Parts of the mark's height.
constexpr qreal Padding = 0.06;
// The cross takes 0.6 of the height, leaving room for the correction. The tick alone takes 0.8,
// centred. The correction's letters start at 0.22 of the height.
constexpr qreal CrossWithText = 0.6;
constexpr qreal TickAlone = 0.8;
constexpr qreal TextHeight = 0.22;

} // namespace

VerdictMark::VerdictMark(QWidget *parent)
    : QWidget(parent)
    , m_correction(makeNamed<QLabel>(this, u"VerdictCorrection"_s))
{
    m_correction->setAlignment(Qt::AlignCenter);
    QPalette palette = m_correction->palette();
    palette.setColor(QPalette::WindowText, VerdictLine::colour(VerdictLine::State::Wrong));
    m_correction->setPalette(palette);
    m_correction->hide();
    // Clicks and key presses pass through the card to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

QString VerdictMark::correction(const QString &given, const QString &right)
{
    return (given.isEmpty() ? u"?"_s : given) + u" \u2192 "_s + right;
}

void VerdictMark::showRight()
{
    m_right = true;
    // Clearing the cache makes paintEvent draw the new mark at the current size.
    m_mark = QPixmap();
    m_correction->hide();
    show();
    update();
}

void VerdictMark::showWrong(const QString &given, const QString &right)
{
    m_right = false;
    m_mark = QPixmap();
    m_correction->setText(correction(given, right));
    // The correction is placed before it is shown, so its font fits the new text.
    placeCorrection();
    m_correction->show();
    show();
    update();
}

QRect VerdictMark::markRect() const
{
    // At height 100, the tick is 80 pixels square with its top at 10. The cross is 60 pixels
    // square with its top at 6.
    const int side = int(height() * (m_right ? TickAlone : CrossWithText));
    const int top = m_right ? (height() - side) / 2 : int(height() * Padding);
    return {(width() - side) / 2, top, side, side};
}

// The correction fills the width under the cross, in letters as large as
// the room allows.
void VerdictMark::placeCorrection()
{
    const int padding = int(height() * Padding);
    const QRect mark = markRect();
    // At height 100 the cross ends at row 65, so the room starts at 66 and is 28 high and the
    // width less 12.
    const QRect room(padding, mark.bottom() + 1, width() - 2 * padding, height() - mark.bottom() - 1 - padding);
    QFont font = m_correction->font();
    font.setBold(true);
    font.setPixelSize(std::max(1, int(height() * TextHeight)));
    // Starting from 22 pixels at height 100, the font shrinks one pixel at a time but never below
    // 6, so a long text may still overflow.
    while (font.pixelSize() > 6 && QFontMetrics(font).horizontalAdvance(m_correction->text()) > room.width())
        font.setPixelSize(font.pixelSize() - 1);
    m_correction->setFont(font);
    m_correction->setGeometry(room);
}

void VerdictMark::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_mark = QPixmap();
    placeCorrection();
}

// A white card with a grey edge, plain on every background.
void VerdictMark::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(120, 120, 120), 1));
    painter.setBrush(Qt::white);
    const qreal radius = height() * 0.08;
    // The half-pixel inset puts the one-pixel pen on whole pixels. The corner radius is 8% of the
    // height.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    const QRect mark = markRect();
    if (m_mark.isNull())
        m_mark = m_right ? DrillIcons::checkMark(mark.width()) : DrillIcons::cross(mark.width());
    painter.drawPixmap(mark.topLeft(), m_mark);
}
