#include "progress/PracticeCalendar.h"

#include <QImage>
#include <QtTest>

namespace {

const QDate Today(2026, 3, 14); // a Saturday

// The colour at the top of a day's disc, above its number.
QColor discColour(const QImage &image, const QRect &day)
{
    return image.pixelColor(day.center().x(), day.top() + 4);
}

bool isGreen(const QColor &colour)
{
    return colour.green() > 120 && colour.red() < 60 && colour.blue() < 120;
}

} // namespace

// The days practised this month: green discs on the days with answers,
// nothing on the others.
class tst_PracticeCalendar : public QObject
{
    Q_OBJECT

private slots:
    void practisedDaysAreMarked();
    void weeksStartOnTheLocalesFirstDay_data();
    void weeksStartOnTheLocalesFirstDay();
};

void tst_PracticeCalendar::practisedDaysAreMarked()
{
    PracticeCalendar calendar;
    calendar.setLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const QList<QDate> practised{QDate(2026, 3, 2), QDate(2026, 3, 3), QDate(2026, 3, 5), Today,
                                 QDate(2026, 2, 27)};
    calendar.setDays(practised, Today);
    calendar.resize(calendar.sizeHint());
    const QImage image = calendar.grab().toImage();

    for (const QDate &day : {QDate(2026, 3, 2), QDate(2026, 3, 3), QDate(2026, 3, 5), Today})
        QVERIFY2(isGreen(discColour(image, calendar.dayRect(day))), qPrintable(day.toString()));
    // A day missed between two practised ones is just a day.
    for (const QDate &day : {QDate(2026, 3, 4), QDate(2026, 3, 1), QDate(2026, 3, 15), QDate(2026, 3, 31)})
        QVERIFY2(!isGreen(discColour(image, calendar.dayRect(day))), qPrintable(day.toString()));
    // Only this month is shown.
    QVERIFY(calendar.dayRect(QDate(2026, 2, 27)).isEmpty());
    QVERIFY(calendar.dayRect(QDate(2026, 4, 1)).isEmpty());
    QVERIFY(calendar.rect().contains(calendar.dayRect(QDate(2026, 3, 31))));
}

void tst_PracticeCalendar::weeksStartOnTheLocalesFirstDay_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("column"); // of Sunday 1 March 2026
    QTest::newRow("Monday first") << QLocale(QLocale::German, QLocale::Germany) << 6;
    QTest::newRow("Sunday first") << QLocale(QLocale::English, QLocale::UnitedStates) << 0;
}

void tst_PracticeCalendar::weeksStartOnTheLocalesFirstDay()
{
    QFETCH(QLocale, locale);
    QFETCH(int, column);
    PracticeCalendar calendar;
    calendar.setLocale(locale);
    calendar.setDays({}, Today);
    const QRect first = calendar.dayRect(QDate(2026, 3, 1));
    const QRect monday = calendar.dayRect(QDate(2026, 3, 2));
    QCOMPARE(first.x() / first.width(), column);
    // The Monday after it: the next column, or the first of the next row.
    QCOMPARE(monday.top() > first.top(), column == 6);
}

QTEST_MAIN(tst_PracticeCalendar)
#include "tst_PracticeCalendar.moc"
