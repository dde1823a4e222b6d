// Every text of every window stands out from what lies behind it: at least
// 4.5 : 1 in contrast, 3 : 1 for large text (24 pixels, or 19 bold), with
// each of the ready-made backgrounds and the one a first start has, in the
// drill's states where other texts show (a right and a wrong answer, the
// chronometer's options, mental mode, help). The background is read from
// the window as drawn, with the texts made invisible, under the text's own
// place; the text's colour is its control's. Disabled controls, which need
// not be read, are left out.

#include "DeliveredProgram.h"
#include "app/TFStart.h"
#include "drill/TFCalculator.h"
#include "options/BackgroundPresets.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

double channel(int value)
{
    const double share = value / 255.0;
    return share <= 0.03928 ? share / 12.92 : std::pow((share + 0.055) / 1.055, 2.4);
}

double luminance(QRgb colour)
{
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) + 0.0722 * channel(qBlue(colour));
}

double contrast(QRgb a, QRgb b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// A text on screen: its control, its colour and where it is drawn.
struct Text
{
    QWidget *control;
    QString words;
    QColor colour;
    QRect place; // in the window
    bool large;
};

QString plain(QString text)
{
    return text.remove(u'&');
}

// Where a control draws its text, in its own coordinates; empty when it
// shows none.
QRect textPlace(QWidget *control, QString &words)
{
    const QFontMetrics metrics(control->font());
    QStyle *style = control->style();
    if (auto *label = qobject_cast<QLabel *>(control)) {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text()))
            return {};
        words = label->text();
        if (label->wordWrap())
            return label->contentsRect();
        return style->itemTextRect(metrics, label->contentsRect(), int(label->alignment()), true, words);
    }
    if (auto *group = qobject_cast<QGroupBox *>(control)) {
        if (group->title().trimmed().isEmpty())
            return {};
        words = plain(group->title());
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        option.lineWidth = 1;
        option.textAlignment = group->alignment();
        return style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    }
    if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        if (button->text().trimmed().isEmpty())
            return {};
        words = plain(button->text());
        if (qobject_cast<QPushButton *>(button)) {
            const QRect inside = control->rect().adjusted(4, 4, -4, -4);
            const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
            const int width = std::min(inside.width() - icon, metrics.horizontalAdvance(words));
            const int left = inside.center().x() - (icon + width) / 2 + icon;
            return {left, inside.center().y() - metrics.height() / 2, width, metrics.height()};
        }
        // A check box or a radio button: the text beside its indicator.
        const int indicator = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, control) + 6;
        return {indicator, (control->height() - metrics.height()) / 2,
                std::min(control->width() - indicator, metrics.horizontalAdvance(words)), metrics.height()};
    }
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        if (edit->text().isEmpty())
            return {};
        words = edit->text();
        return style->itemTextRect(metrics, edit->rect().adjusted(3, 3, -3, -3), int(edit->alignment()), true, words);
    }
    if (auto *list = qobject_cast<QComboBox *>(control)) {
        words = list->currentText();
        return words.isEmpty() ? QRect() : list->rect().adjusted(6, 5, -24, -5);
    }
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(control)) {
        words = spin->text();
        return spin->rect().adjusted(5, 5, -20, -5);
    }
    return {};
}

// The control on top at a point of the window, whether or not it takes the
// mouse.
QWidget *topmost(QWidget *widget, QPoint point)
{
    const QList<QWidget *> children = widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (!(*child)->isWindow() && (*child)->isVisible() && (*child)->geometry().contains(point))
            return topmost(*child, point - (*child)->pos());
    }
    return widget;
}

bool shows(QWidget *window, QWidget *control, const QRect &place)
{
    const QWidget *top = topmost(window, place.center());
    return top == control || control->isAncestorOf(top);
}

bool isLarge(const QWidget *control)
{
    const QFontInfo font(control->font());
    return font.pixelSize() >= 24 || (font.bold() && font.pixelSize() >= 19);
}

QList<Text> textsOf(QWidget *window)
{
    QList<Text> texts;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (!control->isVisible() || !control->isEnabled() || control->window() != window)
            continue;
        control->ensurePolished();
        QString words;
        const QRect place = textPlace(control, words).intersected(control->rect());
        if (place.isEmpty() || words.trimmed().isEmpty())
            continue;
        const QRect inWindow(control->mapTo(window, place.topLeft()), place.size());
        if (!shows(window, control, inWindow))
            continue;
        texts << Text{control, words, control->palette().color(control->foregroundRole()), inWindow, isLarge(control)};
    }
    return texts;
}

// Draws the window with every text in the colour of nothing, so that what
// lies behind them shows: through the palette, or the style sheet where a
// control has one. A palette given to a control passes to the controls
// inside it, so every palette is kept before any is changed, and they are
// given back inner controls first.
QImage backgroundOf(QWidget *window, const QList<Text> &texts)
{
    struct Kept
    {
        QWidget *control;
        QPalette palette;
        QString styleSheet;
    };
    QList<Kept> kept;
    for (const Text &text : texts)
        kept.append({text.control, text.control->palette(), text.control->styleSheet()});
    for (const Text &text : texts) {
        QPalette invisible = text.control->palette();
        for (QPalette::ColorRole role : {text.control->foregroundRole(), QPalette::WindowText, QPalette::ButtonText,
                                         QPalette::Text})
            invisible.setColor(role, Qt::transparent);
        text.control->setPalette(invisible);
        if (!text.control->styleSheet().isEmpty())
            text.control->setStyleSheet(text.control->styleSheet() + u" color: transparent;"_s);
    }
    const QImage image = window->grab().toImage();
    for (auto it = kept.crbegin(); it != kept.crend(); ++it) {
        it->control->setPalette(it->palette);
        if (!it->styleSheet.isEmpty())
            it->control->setStyleSheet(it->styleSheet);
    }
    return image;
}

// The contrast that nineteen twentieths of the text's place reach: a stray
// pixel of a frame or a grain of a texture does not count.
double contrastOf(const Text &text, const QImage &background)
{
    QList<double> ratios;
    const QRect place = text.place.intersected(background.rect());
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x)
            ratios << contrast(text.colour.rgb(), background.pixel(x, y));
    std::sort(ratios.begin(), ratios.end());
    return ratios.isEmpty() ? 0 : ratios.at(ratios.size() / 20);
}

QString path(const QWidget *widget)
{
    QStringList names;
    for (const QObject *object = widget; object; object = object->parent())
        names.prepend(object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                                     : object->objectName());
    return names.join(u'/');
}

// The texts of a shown window that read too faintly, one line each.
QStringList faintTexts(QWidget *window, const QString &state)
{
    QCoreApplication::processEvents();
    const QList<Text> texts = textsOf(window);
    const QImage background = backgroundOf(window, texts);
    QStringList faint;
    for (const Text &text : texts) {
        const double ratio = contrastOf(text, background);
        if (ratio < (text.large ? 3.0 : 4.5))
            faint << u"%1 (%2) \"%3\" %4 : 1"_s.arg(path(text.control), state, text.words)
                         .arg(ratio, 0, 'f', 2);
    }
    return faint;
}

void showAndWait(QWidget *window)
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTest::qWait(10);
}

} // namespace

class tst_TextContrast : public QObject
{
    Q_OBJECT

private slots:
    void contrastFormula_data();
    void contrastFormula();
    void everyTextReads_data();
    void everyTextReads();
};

void tst_TextContrast::contrastFormula_data()
{
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on white") << QColor(Qt::white) << QColor(Qt::white) << 1.0;
    QTest::newRow("pure red on white") << QColor(255, 0, 0) << QColor(Qt::white) << 4.0;
    QTest::newRow("grey 128 on white") << QColor(128, 128, 128) << QColor(Qt::white) << 3.95;
}

void tst_TextContrast::contrastFormula()
{
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    QFETCH(double, ratio);
    QCOMPARE(std::round(contrast(text.rgb(), background.rgb()) * 100) / 100, ratio);
}

void tst_TextContrast::everyTextReads_data()
{
    QTest::addColumn<int>("preset"); // -1: the background of a first start
    QTest::newRow("first start") << -1;
    for (int i = 0; i < BackgroundPresets::Count; ++i)
        QTest::newRow(BackgroundPresets::all()[size_t(i)].name) << i;
}

void tst_TextContrast::everyTextReads()
{
    QFETCH(int, preset);
    DeliveredProgram program(u"en"_s);
    WindowSet &windows = *program.windows;
    if (preset >= 0)
        windows.FStart->setBackground(BackgroundPresets::all()[size_t(preset)].background);
    QStringList faint;

    // Every window as it first shows; the start window hands its background
    // to the drill window.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->windowType() != Qt::Window && window->windowType() != Qt::Dialog)
            continue;
        if (window == windows.FStart)
            windows.FStart->showAndActivate();
        else
            showAndWait(window);
        faint << faintTexts(window, u"shown"_s);
        if (window != windows.FCalculator)
            window->hide();
    }

    // The drill's states.
    TFCalculator *drill = windows.FCalculator;
    auto *answer = drill->findChild<QLineEdit *>(u"Ans"_s);
    const auto give = [&](bool right) {
        const int expected = windows.drill.state().Expected;
        answer->setFocus();
        QTest::keyClicks(answer, QString::number(right ? expected : expected + 1));
        QTest::keyClick(answer, Qt::Key_Return);
    };
    give(true);
    faint << faintTexts(drill, u"right answer"_s);
    give(false);
    faint << faintTexts(drill, u"wrong answer"_s);
    QTest::mouseClick(drill->findChild<QPushButton *>(u"BitBtn12"_s), Qt::LeftButton);
    faint << faintTexts(drill, u"chronometer"_s);
    QTest::mouseClick(drill->findChild<QRadioButton *>(u"RadioGroup2Item1"_s), Qt::LeftButton);
    faint << faintTexts(drill, u"mental mode"_s);
    QTest::mouseClick(drill->findChild<QPushButton *>(u"BitBtn12"_s), Qt::LeftButton);
    QTest::mouseClick(drill->findChild<QPushButton *>(u"BitBtn9"_s), Qt::LeftButton);
    faint << faintTexts(drill, u"help"_s);
    drill->hide();

    windows.FStart->showAndActivate();
    windows.FStart->Help1Click();
    faint << faintTexts(windows.FStart, u"help"_s);

    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(u'\n')));
}

QTEST_MAIN(tst_TextContrast)
#include "tst_TextContrast.moc"
