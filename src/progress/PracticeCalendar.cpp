/*
 * Draws practised days as month calendars, Months of them side by side and ending with today's
 * month. Each month has a bold title, a row of narrow weekday names and up to Weeks rows of
 * Cell-pixel squares. dayRect is the one place that turns a date into its square, from firstMonth,
 * monthOrigin and the locale's first weekday, and paintMonth draws every day through it. setDays
 * and setLocale only store their values and schedule a repaint.
 */
#include "PracticeCalendar.h"

#include <QPainter>

namespace {

constexpr int Cell = 22;
constexpr int TitleHeight = 20;
constexpr int Gap = 16;
// Six rows hold any month: a 31-day month whose first day falls in the last column puts its last
// day in row (6 + 30) / 7 = 5, the sixth row.
constexpr int Weeks = 6;
const QColor Practised(0, 150, 70);

} // namespace

PracticeCalendar::PracticeCalendar(QWidget *parent)
    : QWidget(parent)
{
}

void PracticeCalendar::setDays(const QList<QDate> &practised, QDate today)
{
    m_practised = practised;
    m_today = today;
    update();
}

void PracticeCalendar::setLocale(const QLocale &locale)
{
    m_locale = locale;
    update();
}

QSize PracticeCalendar::sizeHint() const
{
    return {Months * 7 * Cell + (Months - 1) * Gap + 1, TitleHeight + (Weeks + 1) * Cell + 1};
}

QDate PracticeCalendar::firstMonth() const
{
    return QDate(m_today.year(), m_today.month(), 1).addMonths(1 - Months);
}

QPoint PracticeCalendar::monthOrigin(int month) const
{
    return {month * (7 * Cell + Gap), 0};
}

// The column of a day, counted from the locale's first day of the week.
int PracticeCalendar::column(QDate day) const
{
    // Both numberings run from 1 for Monday to 7 for Sunday, and adding 7 keeps the difference
    // positive; with weeks starting on Sunday, a Monday gives (1 - 7 + 7) % 7 = 1.
    return (day.dayOfWeek() - int(m_locale.firstDayOfWeek()) + 7) % 7;
}

QRect PracticeCalendar::dayRect(QDate day) const
{
    const QDate first = firstMonth();
    if (!day.isValid() || day < first || day >= first.addMonths(Months))
        return {};
    const int month = (day.year() - first.year()) * 12 + day.month() - first.month();
    const QDate start(day.year(), day.month(), 1);
    // The first of the month sits at column(start) in row 0, and each later day is one cell on; a
    // month starting in column 5 puts its day 3 at (5 + 2) / 7 = 1, the second week row, and the +
    // 1 below drops it under the weekday names.
    const int row = (column(start) + day.day() - 1) / 7;
    return QRect(monthOrigin(month) + QPoint(column(day) * Cell, TitleHeight + (row + 1) * Cell), QSize(Cell, Cell));
}

void PracticeCalendar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int month = 0; month < Months; ++month)
        paintMonth(painter, month);
}

void PracticeCalendar::paintMonth(QPainter &painter, int month)
{
    const QDate start = firstMonth().addMonths(month);
    const QPoint origin = monthOrigin(month);
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(origin, QSize(7 * Cell, TitleHeight)), Qt::AlignCenter,
                     m_locale.standaloneMonthName(start.month()) + u' ' + QString::number(start.year()));
    painter.setFont(font());
    for (int i = 0; i < 7; ++i) {
        // The weekday of the i-th column, wrapped back into 1 to 7; with weeks starting on Sunday
        // (7), column 1 gives (7 - 1 + 1) % 7 + 1 = 1, Monday.
        const int weekday = (int(m_locale.firstDayOfWeek()) - 1 + i) % 7 + 1;
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(QRect(origin + QPoint(i * Cell, TitleHeight), QSize(Cell, Cell)), Qt::AlignCenter,
                         m_locale.standaloneDayName(weekday, QLocale::NarrowFormat));
    }
    for (QDate day = start; day.month() == start.month(); day = day.addDays(1)) {
        // Inset by 2 so that neighbouring discs do not touch; today's ring is drawn 1 pixel
        // outside this box.
        const QRectF box = QRectF(dayRect(day)).adjusted(2, 2, -2, -2);
        const bool practised = m_practised.contains(day);
        if (practised) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(Practised);
            painter.drawEllipse(box);
        }
        if (day == m_today) {
            painter.setPen(QPen(palette().color(QPalette::WindowText), 1.5));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(box.adjusted(-1, -1, 1, 1));
        }
        // White numbers on a green disc, the usual text colour on an empty day.
        painter.setPen(practised ? QColor(Qt::white) : palette().color(QPalette::WindowText));
        painter.drawText(box, Qt::AlignCenter, QString::number(day.day()));
    }
}
