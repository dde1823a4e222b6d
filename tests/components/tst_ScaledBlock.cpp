// A block of controls laid out at fixed places grows and shrinks as a whole:
// places, sizes, fonts, margins, frame lines, icon sizes and the pictures
// drawn in code follow the scale, and scale 1 gives back the design exactly.

#include "components/ProgramStyle.h"
#include "components/ScaledBlock.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Draws a red disc on white, inset by one pixel, at whatever size is asked for, so every redraw
// can be made at any size.
QPixmap disc(QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setBrush(Qt::red);
    painter.drawEllipse(QRect(QPoint(0, 0), size).adjusted(1, 1, -1, -1));
    return pixmap;
}

// A frame with a labelled button and a picture at fixed places, a spin box,
// and a panel whose layout places two labels.
struct Block
{
    // Every length set here is the design at scale 1, which the tests scale and then compare.
    Block()
    {
        frame.resize(200, 100);
        frame.setFrameShape(QFrame::Box);
        frame.setLineWidth(2);
        // The frame's 13-pixel font is inherited by its children; the title then sets its own bold
        // 24-pixel font, so both fonts must scale separately.
        QFont base(u"Arial"_s);
        base.setPixelSize(13);
        frame.setFont(base);

        title = new QLabel(u"Seven"_s, &frame);
        title->setGeometry(10, 7, 61, 20);
        QFont bold = title->font();
        bold.setPixelSize(24);
        bold.setBold(true);
        title->setFont(bold);
        button = new QPushButton(u"Go"_s, &frame);
        button->setGeometry(80, 10, 50, 26);
        button->setIconSize(QSize(20, 20));
        picture = new QLabel(&frame);
        picture->setGeometry(140, 10, 33, 33);
        count = new QSpinBox(&frame);
        count->setGeometry(10, 40, 60, 24);
        check = new QCheckBox(u"Crossed"_s, &frame);
        check->setGeometry(80, 40, 100, 22);

        column = new QWidget(&frame);
        column->setGeometry(10, 66, 180, 30);
        // The column's own margin and its layout's margins are set apart, so the test can check
        // that each one scales.
        column->setContentsMargins(3, 0, 0, 0);
        layout = new QVBoxLayout(column);
        layout->setContentsMargins(4, 2, 4, 2);
        layout->setSpacing(3);
        first = new QLabel(u"one"_s, column);
        second = new QLabel(u"two"_s, column);
        second->setMinimumHeight(9);
        layout->addWidget(first);
        layout->addWidget(second);

        // The picture and the button's icon are drawn in code; each callback records the size it
        // was asked for in drawn, so tests see when and at what size a redraw happens.
        block.keepPicture(picture, [this](QSize size) {
            drawn << size;
            return disc(size);
        });
        block.keepIcon(button, [this](QSize size) {
            drawn << size;
            return disc(size);
        });
        // The frame is added once all its children exist.
        block.addRoot(&frame);
    }

    QFrame frame;
    QLabel *title;
    QPushButton *button;
    QLabel *picture;
    QSpinBox *count;
    QCheckBox *check;
    QWidget *column;
    QVBoxLayout *layout;
    QLabel *first;
    QLabel *second;
    ScaledBlock block;
    // The sizes of the drawings, in the order they were made.
    QList<QSize> drawn;
};

} // namespace

class tst_ScaledBlock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(new ProgramStyle); }
    void everythingFollowsTheScale_data();
    void everythingFollowsTheScale();
    void scaleOneGivesTheDesignBack();
    void picturesAreDrawnAtTheirSize();
    void indicatorsFollowTheScale();
    void fitting_data();
    void fitting();
    void smallestWhole_data();
    void smallestWhole();
};

void tst_ScaledBlock::everythingFollowsTheScale_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::newRow("twice") << 2.0;
    QTest::newRow("one and a half") << 1.5;
    QTest::newRow("smaller") << 0.8;
}

void tst_ScaledBlock::everythingFollowsTheScale()
{
    QFETCH(qreal, scale);
    Block b;
    b.block.setScale(scale);
    // Lengths are rounded one by one, and geometries are compared as rounded edges minus rounded
    // edges, so controls that touch in the design still touch: at 1.5 the button's right edge 80 +
    // 50 gives s(130) = 195.
    const auto s = [scale](int length) { return qRound(length * scale); };
    QCOMPARE(b.frame.size(), QSize(s(200), s(100)));
    QCOMPARE(b.frame.lineWidth(), s(2));
    QCOMPARE(b.frame.font().pixelSize(), s(13));
    QCOMPARE(b.title->geometry(), QRect(s(10), s(7), s(71) - s(10), s(27) - s(7)));
    QCOMPARE(b.title->font().pixelSize(), s(24));
    QVERIFY(b.title->font().bold());
    // Controls that touch in the design touch at every scale.
    QCOMPARE(b.button->geometry().right() + 1, s(130));
    QCOMPARE(b.button->iconSize(), QSize(s(20), s(20)));
    QCOMPARE(b.count->geometry(), QRect(s(10), s(40), s(70) - s(10), s(64) - s(40)));
    QCOMPARE(b.column->contentsMargins(), QMargins(s(3), 0, 0, 0));
    QCOMPARE(b.layout->contentsMargins(), QMargins(s(4), s(2), s(4), s(2)));
    QCOMPARE(b.layout->spacing(), s(3));
    QCOMPARE(b.second->minimumHeight(), s(9));
    // The layout, not the block, places what it holds.
    b.frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b.frame));
    // The first label's x adds the column's margin to the layout's left margin: 6 + 8 = 14 at
    // scale 2.
    QCOMPARE(b.first->x(), s(3) + s(4));
    QCOMPARE(b.second->y(), b.first->geometry().bottom() + 1 + s(3));
}

void tst_ScaledBlock::scaleOneGivesTheDesignBack()
{
    Block b;
    const QFont frameFont = b.frame.font();
    const QFont titleFont = b.title->font();
    // Passing through 1.7 first shows that scale 1 restores the stored design, not just the values
    // currently set.
    b.block.setScale(1.7);
    b.block.setScale(1.0);
    QCOMPARE(b.frame.size(), QSize(200, 100));
    QCOMPARE(b.frame.lineWidth(), 2);
    QCOMPARE(b.frame.font(), frameFont);
    QCOMPARE(b.title->font(), titleFont);
    QCOMPARE(b.title->geometry(), QRect(10, 7, 61, 20));
    QCOMPARE(b.button->iconSize(), QSize(20, 20));
    QCOMPARE(b.layout->contentsMargins(), QMargins(4, 2, 4, 2));
    QCOMPARE(b.second->minimumHeight(), 9);
    QCOMPARE(b.picture->pixmap().size(), QSize(33, 33));
}

void tst_ScaledBlock::picturesAreDrawnAtTheirSize()
{
    Block b;
    b.block.setScale(2.0);
    // At scale 2 the 33-pixel picture is drawn at 66 and the 20-pixel icon at 40, in that order.
    QCOMPARE(b.drawn, (QList<QSize>{QSize(66, 66), QSize(40, 40)}));
    QCOMPARE(b.picture->pixmap().size(), QSize(66, 66));
    // The icon holds only the picture made at the new size.
    QCOMPARE(b.button->icon().availableSizes(), QList<QSize>{QSize(40, 40)});
    // A picture whose subject changed is drawn again at the size in force.
    b.drawn.clear();
    // Redraws only this picture, at the size that scale 2 put in force.
    b.block.redraw(b.picture);
    QCOMPARE(b.drawn, QList<QSize>{QSize(66, 66)});
    // The same scale again draws nothing.
    b.drawn.clear();
    b.block.setScale(2.0);
    QVERIFY(b.drawn.isEmpty());
}

void tst_ScaledBlock::indicatorsFollowTheScale()
{
    Block b;
    QStyle *style = b.check->style();
    // The indicator width measured at scale 1, which the style must double inside a block at scale
    // 2.
    const int indicator = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b.check);
    QCOMPARE(ScaledBlock::scaleOf(b.check), 1.0);
    b.block.setScale(2.0);
    QCOMPARE(ScaledBlock::scaleOf(b.check), 2.0);
    QCOMPARE(style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b.check), 2 * indicator);
    QLabel outside;
    QCOMPARE(ScaledBlock::scaleOf(&outside), 1.0);
    // A widget in no block keeps scale 1 and the unscaled metric.
    QCOMPARE(style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &outside), indicator);
}

void tst_ScaledBlock::fitting_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<qreal>("scale");
    QTest::newRow("the design") << QSize(746, 558) << 1.0;
    QTest::newRow("wider: the height rules") << QSize(1600, 1116) << 2.0;
    QTest::newRow("taller: the width rules") << QSize(373, 900) << 0.5;
    QTest::newRow("nothing") << QSize(0, 0) << 0.0;
}

void tst_ScaledBlock::fitting()
{
    QFETCH(QSize, area);
    QFETCH(qreal, scale);
    // The scale is the smaller of the width and height ratios: 1600 by 1116 gives 2.14 and 2.0, so
    // 2.0; an empty area gives 0.
    QCOMPARE(ScaledBlock::fitting(QSize(746, 558), area), scale);
}

void tst_ScaledBlock::smallestWhole_data()
{
    QTest::addColumn<QSize>("room");
    QTest::addColumn<QSize>("smallest");
    QTest::newRow("room to spare: the design") << QSize(1280, 990) << QSize(746, 558);
    QTest::newRow("just the design") << QSize(746, 558) << QSize(746, 558);
    // 200 % on 1280 x 1024 less a frame: never larger than the room.
    QTest::newRow("too low") << QSize(636, 486) << QSize(636, 475);
    QTest::newRow("too narrow") << QSize(373, 900) << QSize(373, 279);
}

void tst_ScaledBlock::smallestWhole()
{
    QFETCH(QSize, room);
    QFETCH(QSize, smallest);
    // A room that holds the design gives the design; a smaller one gives the design shrunk to fit:
    // for 636 by 486 the width rules, and the expected height 475 lies under 558 × 636 / 746 ≈
    // 475.7, never above the room.
    QCOMPARE(ScaledBlock::smallestWhole(QSize(746, 558), room), smallest);
}

QTEST_MAIN(tst_ScaledBlock)
#include "tst_ScaledBlock.moc"
