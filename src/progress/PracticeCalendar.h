#pragma once

#include <QDate>
#include <QList>
#include <QLocale>
#include <QWidget>

// The days practised, on a calendar of this month: a day with answers is a
// green disc, today has a ring, and a day without practice is simply an
// empty day, never a broken streak.
class PracticeCalendar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Months = 1;

    explicit PracticeCalendar(QWidget *parent = nullptr);

    // The days with answers, in any order, and today.
    void setDays(const QList<QDate> &practised, QDate today);
    void setLocale(const QLocale &locale);

    // Where a day is drawn; empty for a day not shown.
    QRect dayRect(QDate day) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QDate firstMonth() const;
    QPoint monthOrigin(int month) const;
    int column(QDate day) const;
    void paintMonth(QPainter &painter, int month);

    QList<QDate> m_practised;
    QDate m_today = QDate::currentDate();
    QLocale m_locale;
};
