/*
 * Builds the drill window's widget tree once, then places it for any window size. setupUi sets the
 * window's base font and the two main areas, then calls the build steps in a fixed order, because
 * later steps use widgets that earlier ones made: Panel9 goes into the keypad's Panel13, the help
 * texts fill the result panel's Panel4, and the options panel copies Panel10's geometry. Each
 * picture given through giveIcon or givePicture is also kept by the ScaledBlock member, and four
 * roots are added to it. layOut sets one scale on it and positions the bar, background, central
 * block, verdict, strip and help panel from the sizes that result.
 */
#include "TFCalculatorUi.h"

#include "AnswerKeyFilter.h"
#include "DrillIcons.h"
#include "PracticeStrip.h"
#include "SliderScale.h"
#include "VerdictMark.h"
#include "components/Artwork.h"
#include "components/DropDownList.h"
#include "components/LinkLabel.h"
#include "components/NamedChild.h"
#include "facts/Limits.h"
#include "help/HelpPanel.h"
#include "options/TGradient.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Design size of the central block. Keypad panel at x 2 (width 231), gauge at 236 (width 14),
// result panel at 252 (width 234): 252 + 234 + a 2-pixel border gives 488; 2 + 325 + 2 gives 329.
const QSize CentralBlock(488, 329);
// Unscaled height of the top bar panels; layOut scales it before use.
const int TopBarHeight = 41;
// Unscaled width of the help panel; layOut scales it and centres the panel horizontally.
const int HelpPanelWidth = 491;
// The verdict beside the drill, and the room between them.
const QSize VerdictMarkSize(112, 104);
// Unscaled space between the verdict's right edge and the central block's left edge.
const int VerdictMarkGap = 8;

// Named frame that paints its own background, so a Window colour given through setBackground
// shows; by default a raised panel.
QFrame *panel(QWidget *parent, const QString &name, QFrame::Shape shape = QFrame::Panel,
              QFrame::Shadow shadow = QFrame::Raised)
{
    auto *frame = makeNamed<QFrame>(parent, name);
    frame->setFrameShape(shape);
    frame->setFrameShadow(shadow);
    frame->setAutoFillBackground(true);
    return frame;
}

// Word-wrapping label whose font keeps the inherited family at a pixel size.
QLabel *wrappedLabel(QWidget *parent, const QString &name, int pixels)
{
    auto *label = makeNamed<QLabel>(parent, name);
    label->setWordWrap(true);
    label->setFont(pixelFont(label->font(), pixels));
    return label;
}

// The link that hides or shows the help texts of a panel.
LinkLabel *link(QWidget *parent, const QString &name, const QRect &place)
{
    auto *label = makeNamed<LinkLabel>(parent, name);
    // Right alignment keeps the text's end at the right edge of the given rect.
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(place);
    return label;
}

} // namespace

// Changes only the Window role of a copy of the widget's palette; it shows on widgets that fill
// their background, as panel() and Label26 do.
void TFCalculatorUi::setBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

void TFCalculatorUi::setupUi(QDialog *window)
{
    // Stored before any build step, because font() and buildHelpPanel read this window's font.
    m_window = window;
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                           | Qt::WindowCloseButtonHint);
    // Every child inherits this 13-pixel Arial, and font(pixels) derives its sizes from it.
    QFont base(u"Arial"_s);
    base.setPixelSize(13);
    window->setFont(base);

    Panel8 = panel(window, u"Panel8"_s, QFrame::NoFrame);
    Panel12 = makeNamed<QWidget>(window, u"Panel12"_s);
    Gradient1 = makeNamed<TGradient>(Panel12, u"Gradient1"_s);
    // The white central block with a 2-pixel plain border; layOut later centres it by its current
    // width and height.
    Panel5 = panel(Panel12, u"Panel5"_s, QFrame::Box, QFrame::Plain);
    Panel5->setLineWidth(2);
    Panel5->resize(CentralBlock);
    setBackground(Panel5, Qt::white);
    // Made hidden; it stays so until shown elsewhere.
    TodayStrip = makeNamed<PracticeStrip>(Panel12, u"TodayStrip"_s);
    TodayStrip->hide();

    // Order matters: each later step relies on parents or geometry set by an earlier one.
    buildTopBar();
    buildKeypad();
    buildMentalPanel();
    buildResultPanel();
    buildHelpTexts();
    buildChronoOptions();
    buildHelpPanel();
    buildHiddenControls(window);
    // Made after its siblings in Panel12, so it stacks above the background, the central block,
    // the strip and the help panel.
    VerdictMark = makeNamed<::VerdictMark>(Panel12, u"VerdictMark"_s);

    // Only these four roots are scaled through block; Panel8, Panel12, Panel17 and Gradient1 are
    // sized directly by layOut from the window's size.
    for (QWidget *root : {static_cast<QWidget *>(Panel16), static_cast<QWidget *>(Panel18),
                          static_cast<QWidget *>(Panel5), static_cast<QWidget *>(Panel14)})
        block.addRoot(root);
    // The design size is also the smallest the window may be.
    window->setMinimumSize(ClientSize);
    window->resize(ClientSize);
}

// Draws the icon at its starting size and keeps a redraw that uses the scaled width; the function
// pointer is captured by value.
void TFCalculatorUi::giveIcon(QAbstractButton *button, QPixmap (*draw)(int), int size)
{
    button->setIcon(draw(size));
    button->setIconSize(QSize(size, size));
    block.keepIcon(button, [draw](QSize scaled) { return draw(scaled.width()); });
}

// Draws at the label's current size, so its geometry must be set before this call.
void TFCalculatorUi::givePicture(QLabel *label, const ScaledBlock::Drawing &draw)
{
    label->setPixmap(draw(label->size()));
    block.keepPicture(label, draw);
}

// The geometry is set before givePicture so that the first drawing has the logo's size.
QLabel *TFCalculatorUi::logo(QWidget *parent, const QString &name, QPoint at)
{
    auto *label = makeNamed<QLabel>(parent, name);
    label->setGeometry(QRect(at, Artwork::LogoSize));
    givePicture(label, [](QSize size) { return Artwork::logo(size); });
    return label;
}

QSize TFCalculatorUi::smallestClient(const QSize &room)
{
    return ScaledBlock::smallestWhole(ClientSize, room);
}

// Gradient1 must already be sized; layOut sizes it before placing the help panel. Placed at y 20,
// the panel leaves 20 pixels above and below.
int TFCalculatorUi::helpPanelHeight() const
{
    return Gradient1->height() - 40;
}

// Valid only after setupUi has stored m_window.
QFont TFCalculatorUi::font(int pixels, bool bold) const
{
    return pixelFont(m_window->font(), pixels, bold);
}

void TFCalculatorUi::buildTopBar()
{
    // Panel16 holds the operation selector at the left; Panel17 takes the rest of the bar, and
    // Panel18 inside it holds the buttons, right-aligned by layOut.
    Panel16 = panel(Panel8, u"Panel16"_s, QFrame::NoFrame);
    Panel17 = panel(Panel8, u"Panel17"_s, QFrame::NoFrame);
    Panel18 = panel(Panel17, u"Panel18"_s, QFrame::NoFrame);
    Panel16->resize(151, TopBarHeight);
    OpSel = makeNamed<DropDownList>(Panel16, u"OpSel"_s);
    OpSel->setGeometry(4, 8, 143, 25);
    OpSel->setFont(font(12));

    // Table of member pointers, so one loop creates, places and stores each button.
    const struct
    {
        QPushButton *TFCalculatorUi::*member;
        const char *name;
        QPixmap (*picture)(int); // none: the window gives it its picture
    } buttons[] = {
        {&TFCalculatorUi::BitBtn1, "BitBtn1", DrillIcons::backArrow},
        {&TFCalculatorUi::BitBtn6, "BitBtn6", DrillIcons::bulb},
        {&TFCalculatorUi::BitBtn8, "BitBtn8", nullptr},
        {&TFCalculatorUi::BitBtn10, "BitBtn10", DrillIcons::monitor},
        {&TFCalculatorUi::BitBtn9, "BitBtn9", DrillIcons::questionMark},
    };
    // Each button is 102 wide plus a 4-pixel gap: x runs 6, 112, 218, 324, 430 and ends at 536.
    int x = 6;
    for (const auto &button : buttons) {
        QPushButton *created = makeNamed<QPushButton>(Panel18, QString::fromLatin1(button.name));
        created->setGeometry(x, 7, 102, 26);
        created->setIconSize(QSize(20, 20));
        // BitBtn8 has no drawing here, so it gets only its icon size.
        if (button.picture)
            giveIcon(created, button.picture, 20);
        this->*button.member = created;
        x += 106;
    }
    // Width 538 after five buttons: the last one spans 430 to 532.
    Panel18->resize(x + 2, TopBarHeight);
}

void TFCalculatorUi::buildKeypad()
{
    Panel1 = panel(Panel5, u"Panel1"_s);
    Panel1->setGeometry(2, 2, 231, 325);
    Panel13 = panel(Panel1, u"Panel13"_s, QFrame::NoFrame);
    Panel13->setGeometry(2, 2, 227, 321);

    // Question row: first operand, operator, second operand, "=" and the answer field.
    Panel3 = makeNamed<QWidget>(Panel13, u"Panel3"_s);
    Panel3->setGeometry(0, 0, 227, 48);
    const QFont question = font(24, true);
    F1 = makeNamed<QLabel>(Panel3, u"F1"_s);
    F1->setGeometry(2, 9, 54, 30);
    F1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label2 = makeNamed<QLabel>(Panel3, u"Label2"_s);
    Label2->setGeometry(56, 9, 24, 30);
    Label2->setAlignment(Qt::AlignCenter);
    F2 = makeNamed<QLabel>(Panel3, u"F2"_s);
    F2->setGeometry(80, 9, 36, 30);
    F2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto *equals = makeNamed<QLabel>(Panel3, u"Label3"_s);
    equals->setGeometry(116, 9, 22, 30);
    equals->setAlignment(Qt::AlignCenter);
    equals->setText(u"="_s);
    Ans = makeNamed<QLineEdit>(Panel3, u"Ans"_s);
    Ans->setGeometry(140, 7, 80, 34);
    Ans->setAlignment(Qt::AlignCenter);
    // Typed answers: digits only, at most three; the keypad may add more.
    new AnswerKeyFilter(Ans);
    // One bold 24-pixel font for the whole question row.
    for (QWidget *widget : {static_cast<QWidget *>(F1), static_cast<QWidget *>(Label2),
                            static_cast<QWidget *>(F2), static_cast<QWidget *>(equals),
                            static_cast<QWidget *>(Ans)})
        widget->setFont(question);

    // Held behind the keypad: it keeps the focus in mental mode.
    Button1 = makeNamed<QPushButton>(Panel13, u"Button1"_s);
    Button1->setGeometry(10, 60, 20, 20);
    Button1->setFocusPolicy(Qt::ClickFocus); // taken from the program, never by Tab

    // Key grid: columns 74 pixels apart, rows 53 apart, each key 69 by 48.
    const int columns[] = {6, 80, 154};
    const int rows[] = {52, 105, 158, 211, 264};
    const QSize key(69, 48);
    const QFont digits = font(20, true);
    // Index i maps to digit digitOfKey[i] at column i % 3 and row i / 3. For example, i = 9 is '0'
    // at column 0, row 3 (y 211); it is named SpeedButton10.
    const char digitOfKey[] = "7894561230";
    for (int i = 0; i < 10; ++i) {
        QToolButton *button = makeNamed<QToolButton>(Panel13, u"SpeedButton%1"_s.arg(i + 1));
        const QChar digit = QLatin1Char(digitOfKey[i]);
        button->setText(digit);
        button->setFont(digits);
        // Without focus, clicking a key leaves the focus on Ans.
        button->setFocusPolicy(Qt::NoFocus);
        button->setGeometry(QRect(QPoint(columns[i % 3], rows[i / 3]), key));
        SpeedButtons[i] = button;
    }
    BitBtn2 = makeNamed<QPushButton>(Panel13, u"BitBtn2"_s);
    // Spans columns 1 and 2 of row 3, beside the 0 key: x 80, width 154 + 69 − 80 = 143.
    BitBtn2->setGeometry(columns[1], rows[3], columns[2] + key.width() - columns[1], key.height());
    giveIcon(BitBtn2, DrillIcons::checkMark, 24);
    BitBtn2->setFont(font(16, true));
    // The dialog's default button, so Enter triggers it; it starts disabled.
    BitBtn2->setDefault(true);
    BitBtn2->setEnabled(false);

    BitBtn11 = makeNamed<QPushButton>(Panel13, u"BitBtn11"_s);
    BitBtn7 = makeNamed<QPushButton>(Panel13, u"BitBtn7"_s);
    SpeedButton11 = makeNamed<QToolButton>(Panel13, u"SpeedButton11"_s);
    SpeedButton11->setFocusPolicy(Qt::TabFocus); // Tab reaches it; a click leaves the focus in the answer
    // The three tool keys fill row 4 (y 264) with 32-pixel icons.
    const std::pair<QAbstractButton *, QPixmap (*)(int)> tools[] = {{BitBtn11, DrillIcons::wasteBin},
                                                                   {BitBtn7, DrillIcons::camera},
                                                                   {SpeedButton11, DrillIcons::ambulance}};
    for (int i = 0; i < 3; ++i) {
        tools[i].first->setGeometry(QRect(QPoint(columns[i], rows[4]), key));
        giveIcon(tools[i].first, tools[i].second, 32);
    }
    // A caption along the camera button's bottom 13 pixels; it lets mouse events through so clicks
    // still reach the button.
    BitBtn7Caption = makeNamed<QLabel>(BitBtn7, u"BitBtn7Caption"_s);
    BitBtn7Caption->setGeometry(0, key.height() - 13, key.width(), 12);
    BitBtn7Caption->setAlignment(Qt::AlignCenter);
    BitBtn7Caption->setFont(font(10, true));
    BitBtn7Caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Lowered after all the keys exist, so it sits beneath every one of them in Panel13.
    Button1->lower();


    // Sits in the gap between the keypad panel (which ends at 233) and the result panel (which
    // starts at 252).
    auto *gaugeFrame = panel(Panel5, u"Bevel1"_s, QFrame::Panel, QFrame::Sunken);
    gaugeFrame->setGeometry(236, 6, 14, 317);
    Gauge1 = makeNamed<QProgressBar>(gaugeFrame, u"Gauge1"_s);
    Gauge1->setOrientation(Qt::Vertical);
    Gauge1->setTextVisible(false);
    Gauge1->setGeometry(2, 2, 10, 313);
    Gauge1->setValue(0);
    // Silver for both the trough and the window roles.
    QPalette silver = Gauge1->palette();
    silver.setColor(QPalette::Base, QColor(192, 192, 192));
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    Gauge1->setPalette(silver);
}

void TFCalculatorUi::buildMentalPanel()
{
    // Covers Panel13 below the question row (48 + 273 = 321) and is made after the keys, so when
    // shown it hides them.
    Panel9 = panel(Panel13, u"Panel9"_s, QFrame::NoFrame);
    Panel9->setGeometry(0, 48, 227, 273);
    // The texture's own night blue, so that the white texts read even
    // without the picture.
    setBackground(Panel9, QColor(20, 42, 85));
    Image2 = makeNamed<QLabel>(Panel9, u"Image2"_s);
    // Fills the panel and stretches whatever picture it is given.
    Image2->setGeometry(Panel9->rect());
    Image2->setScaledContents(true);
    Label17 = wrappedLabel(Panel9, u"Label17"_s, 16);
    // Replaces wrappedLabel's font with the window-based bold one of the same size.
    Label17->setFont(font(16, true));
    Label17->setStyleSheet(u"color: white;"_s);
    Label17->setAlignment(Qt::AlignCenter);
    Label17->setGeometry(10, 14, 207, 50);
    Label25 = wrappedLabel(Panel9, u"Label25"_s, 13);
    Label25->setStyleSheet(u"color: white;"_s);
    Label25->setAlignment(Qt::AlignCenter);
    Label25->setGeometry(10, 70, 207, 110);
    Image5 = logo(Panel9, u"Image5"_s, QPoint(37, 190));
    // A starting rect only; placeLeftLink moves the link once its text is known.
    Label26 = link(Panel9, u"Label26"_s, QRect(60, 250, 160, 18));
    Label26->setAutoFillBackground(true); // readable over the dark texture
    setBackground(Label26, Qt::white);
    Label26->setContentsMargins(4, 0, 4, 0);
    Panel9->hide();
}

void TFCalculatorUi::buildResultPanel()
{
    Panel6 = panel(Panel5, u"Panel6"_s);
    // The result panel, to the right of the gauge.
    Panel6->setGeometry(252, 2, 234, 325);
    Panel4 = panel(Panel6, u"Panel4"_s, QFrame::NoFrame);
    Panel4->setGeometry(2, 2, 230, 321);
    Panel2 = panel(Panel4, u"Panel2"_s, QFrame::NoFrame);
    // The upper 166 pixels hold the result lines; the help or options panel sits below.
    Panel2->setGeometry(0, 0, 230, 166);

    const QFont bold = font(13, true);
    Label13 = makeNamed<QLabel>(Panel2, u"Label13"_s);
    Label13->setGeometry(6, 3, 218, 17);
    Label13->setFont(bold);
    Label6 = makeNamed<QLabel>(Panel2, u"Label6"_s);
    Label6->setGeometry(6, 20, 218, 17);
    // The verdict's picture to the left of the framed result line.
    const int verdict = 22;
    Label12 = makeNamed<QLabel>(Panel2, u"Label12"_s);
    // Starts after the 22-pixel picture and a 4-pixel gap: x 32, width 192.
    Label12->setGeometry(6 + verdict + 4, 39, 218 - verdict - 4, 32);
    Label12->setFrameShape(QFrame::Panel);
    Label12->setFrameShadow(QFrame::Sunken);
    // The sunken frame's light edges would vanish on the white panel.
    QPalette edges = Label12->palette();
    edges.setColor(QPalette::Light, QColor(160, 160, 160));
    Label12->setPalette(edges);
    Label12->setAlignment(Qt::AlignCenter);
    Label12->setFont(font(20, true));
    Image7 = makeNamed<QLabel>(Panel2, u"Image7"_s);
    // Centres the 22-pixel picture on the 32-pixel line: y = 39 + 5 = 44.
    Image7->setGeometry(6, 39 + (32 - verdict) / 2, verdict, verdict);
    Image7->hide();
    Label24 = makeNamed<QLabel>(Panel2, u"Label24"_s);
    Label24->setGeometry(6, 76, 218, 17);
    Label24->setFont(bold);

    // Addresses of the member pointers, filled in pairs by the loop below; names holds the
    // matching object names.
    const std::pair<QLabel **, QLabel **> lines[] = {
        {&Label7, &Label8}, {&Label9, &Label10}, {&Label22, &Label11}};
    const char *const names[][2] = {{"Label7", "Label8"}, {"Label9", "Label10"}, {"Label22", "Label11"}};
    for (int i = 0; i < 3; ++i) {
        QLabel *caption = makeNamed<QLabel>(Panel2, QString::fromLatin1(names[i][0]));
        QLabel *value = makeNamed<QLabel>(Panel2, QString::fromLatin1(names[i][1]));
        // Rows at y 94, 111 and 128. The values are right-aligned, ending at x 224.
        caption->setGeometry(14, 94 + 17 * i, 110, 17);
        value->setGeometry(96, 94 + 17 * i, 128, 17);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setFont(bold);
        *lines[i].first = caption;
        *lines[i].second = value;
    }
    BitBtn3 = makeNamed<QPushButton>(Panel2, u"BitBtn3"_s);
    BitBtn3->setGeometry(40, 146, 150, 20);

    // Sits in Panel4 just below Panel2, at y 168.
    BitBtn12 = makeNamed<QPushButton>(Panel4, u"BitBtn12"_s);
    BitBtn12->setGeometry(6, 168, 218, 26);
    giveIcon(BitBtn12, DrillIcons::stopwatch, 20);
}

void TFCalculatorUi::buildHelpTexts()
{
    Panel10 = panel(Panel4, u"Panel10"_s, QFrame::Panel, QFrame::Sunken);
    // Fills the rest of Panel4: 196 + 125 = 321.
    Panel10->setGeometry(0, 196, 230, 125);
    Panel11 = panel(Panel10, u"Panel11"_s, QFrame::NoFrame);
    Panel11->setGeometry(1, 1, 228, 123);
    Panel11->setBackgroundRole(QPalette::ToolTipBase);

    Label16 = wrappedLabel(Panel11, u"Label16"_s, 11);
    Label18 = wrappedLabel(Panel11, u"Label18"_s, 11);
    Label19 = wrappedLabel(Panel11, u"Label19"_s, 11);
    // The Enter key's check mark and the answer-help key, inside the first text.
    Label16->setContentsMargins(20, 0, 0, 0);
    auto *check = makeNamed<QLabel>(Label16, u"Image1"_s);
    check->setGeometry(0, 1, 16, 14);
    // Drawn by height, so the picture follows its label's scaled height.
    givePicture(check, [](QSize size) { return DrillIcons::checkMark(size.height()); });
    auto *help = makeNamed<QLabel>(Label16, u"Image3"_s);
    help->setGeometry(0, 16, 16, 16);
    givePicture(help, [](QSize size) { return DrillIcons::ambulance(size.height()); });
    // The second picture's bottom() is 16 + 16 − 1 = 31, so the minimum height is 33.
    Label16->setMinimumHeight(help->geometry().bottom() + 2); // the pictures whole, however short the text
    auto *texts = new QVBoxLayout(Panel11);
    // The 16-pixel bottom margin keeps the texts off the strip where Label27 sits.
    texts->setContentsMargins(4, 2, 4, 16);
    texts->setSpacing(3);
    texts->addWidget(Label16);
    texts->addWidget(Label18);
    texts->addWidget(Label19);
    texts->addStretch();

    // Made after the texts, so Image4, the logo and the link stack above them over the whole of
    // Panel11.
    Image4 = makeNamed<QLabel>(Panel11, u"Image4"_s);
    Image4->setGeometry(Panel11->rect());
    Image4->setScaledContents(true);
    Image6 = logo(Panel11, u"Image6"_s, QPoint(37, 36));
    Label27 = link(Panel11, u"Label27"_s, QRect(60, 105, 164, 16));
}

void TFCalculatorUi::buildChronoOptions()
{
    Panel7 = panel(Panel4, u"Panel7"_s, QFrame::Panel, QFrame::Sunken);
    // Takes exactly the help texts' rect, so it must be built after them; only one of the two is
    // meant to be visible.
    Panel7->setGeometry(Panel10->geometry());
    Panel7->setFont(font(11));
    auto *grid = new QGridLayout(Panel7);
    grid->setContentsMargins(3, 2, 3, 3);
    grid->setSpacing(3);

    GroupBox1 = makeNamed<QGroupBox>(Panel7, u"GroupBox1"_s);
    SpinEdit1 = makeNamed<QSpinBox>(GroupBox1, u"SpinEdit1"_s);
    SpinEdit1->setRange(Limits::ThinkSeconds.smallest, Limits::ThinkSeconds.largest);
    // valueChanged fires only when editing is committed, not on each keystroke.
    SpinEdit1->setKeyboardTracking(false);
    auto *think = new QHBoxLayout(GroupBox1);
    think->setContentsMargins(4, 2, 4, 2);
    think->addWidget(SpinEdit1);
    ThinkSecondsLbl = makeNamed<QLabel>(GroupBox1, u"ThinkSecondsLbl"_s);
    think->addWidget(ThinkSecondsLbl);

    // Makes a two-item group with items named, for example, RadioGroup1Item0 and RadioGroup1Item1.
    // The group starts disabled.
    const auto radioGroup = [this](const QString &name, std::array<QRadioButton *, 2> &items) {
        QGroupBox *group = makeNamed<QGroupBox>(Panel7, name);
        auto *column = new QVBoxLayout(group);
        column->setContentsMargins(4, 0, 4, 0);
        column->setSpacing(0);
        for (int i = 0; i < 2; ++i) {
            items[i] = makeNamed<QRadioButton>(group, name + u"Item"_s + QString::number(i));
            column->addWidget(items[i]);
        }
        group->setEnabled(false);
        return group;
    };
    RadioGroup1 = radioGroup(u"RadioGroup1"_s, RadioGroup1Items);
    RadioGroup2 = radioGroup(u"RadioGroup2"_s, RadioGroup2Items);
    // The second group starts on its first item.
    RadioGroup2Items[0]->setChecked(true);

    GroupBox2 = makeNamed<QGroupBox>(Panel7, u"GroupBox2"_s);
    TrackBar2 = makeNamed<QSlider>(GroupBox2, u"TrackBar2"_s);
    TrackBar2->setOrientation(Qt::Horizontal);
    TrackBar2->setRange(Limits::DisplaySteps.smallest, Limits::DisplaySteps.largest);
    TrackBar2->setTickPosition(QSlider::TicksBelow);
    auto *display = new QGridLayout(GroupBox2);
    display->setContentsMargins(4, 0, 4, 0);
    display->setSpacing(0);
    display->addWidget(TrackBar2, 0, 0);
    DisplaySecondsLbl = makeNamed<QLabel>(GroupBox2, u"DisplaySecondsLbl"_s);
    display->addWidget(DisplaySecondsLbl, 0, 1);
    // Position 1 is 300 ms; its label reads 0.2 all the same.
    display->addWidget(new SliderScale(TrackBar2, {u"0.2"_s, u"1"_s, u"2"_s, u"3"_s}, GroupBox2), 1, 0);
    // Hidden inside the options panel until shown elsewhere.
    GroupBox2->hide();

    grid->addWidget(GroupBox1, 0, 0);
    grid->addWidget(RadioGroup1, 0, 1);
    grid->addWidget(RadioGroup2, 1, 0);
    grid->addWidget(GroupBox2, 1, 1);
    Panel7->hide();
}

void TFCalculatorUi::buildHelpPanel()
{
    // HelpPanel builds itself from this description; it reads m_window's font, so it runs after
    // setupUi stores the window.
    Panel14 = new HelpPanel({"Panel14", "Panel15", "Label1", "BitBtn4", 38, 239, m_window->font(), u"Arial"_s,
                             QMargins(5, 0, 5, 0)},
                            Panel12);
}

void TFCalculatorUi::buildHiddenControls(QDialog *window)
{
    // Made as children of the window and kept hidden.
    TrackBar1 = makeNamed<QSlider>(window, u"TrackBar1"_s);
    TrackBar1->setRange(1, 2);
    TrackBar1->hide();
    Memo1 = makeNamed<QPlainTextEdit>(window, u"Memo1"_s);
    Memo1->hide();
}

// The top bar, the drill and its help grow and shrink with the window as one
// design, at the scale at which the whole of it fits.
void TFCalculatorUi::layOut(const QSize &size)
{
    // One scale for the whole design, chosen by ScaledBlock from the design size and the window
    // size.
    block.setScale(ScaledBlock::fitting(ClientSize, size));
    const int bar = block.scaled(TopBarHeight);
    Panel8->setGeometry(0, 0, size.width(), bar);
    Panel16->move(0, 0);
    // Panel17 takes the width right of Panel16, whose size comes from the block's scaling.
    Panel17->setGeometry(Panel16->width(), 0, size.width() - Panel16->width(), bar);
    // Keeps the button strip flush with the bar's right end.
    Panel18->move(Panel17->width() - Panel18->width(), 0);
    Panel12->setGeometry(0, bar, size.width(), size.height() - bar);
    Gradient1->setGeometry(Panel12->rect());
    // Centred in the area below the bar. For example, a 488 by 329 block in a 746 by 517 area goes
    // to (129, 94).
    Panel5->move((Panel12->width() - Panel5->width()) / 2, (Panel12->height() - Panel5->height()) / 2);
    // The verdict left of the question, where the margin always leaves room.
    const QSize mark = block.scaled(VerdictMarkSize);
    // In that example, the verdict's x is 129 − 8 − 112 = 9.
    VerdictMark->setGeometry(QRect(QPoint(Panel5->x() - block.scaled(VerdictMarkGap) - mark.width(), Panel5->y()), mark));
    placeLeftLink();
    // 34 scaled pixels above the block and 24 tall, leaving a 10-pixel gap; in the example, y is
    // 60.
    TodayStrip->setGeometry(Panel5->x(), Panel5->y() - block.scaled(34), Panel5->width(), block.scaled(24));

    const int helpWidth = block.scaled(HelpPanelWidth);
    // Its width grows with the drill; it keeps to the background's height.
    Panel14->place(QRect((size.width() - helpWidth) / 2, 20, helpWidth, helpPanelHeight()));
    // The bar takes Panel17's window colour, so the bar reads as one strip.
    setBackground(Panel8, Panel17->palette().color(QPalette::Window));
}

// The link keeps to the lower right corner of the mental-mode panel,
// however long its text.
void TFCalculatorUi::placeLeftLink()
{
    // Sized to its text first, so a longer text moves the link left and up rather than clipping.
    Label26->adjustSize();
    const int margin = block.scaled(6);
    // Uses Panel9's current size, so it must run after Panel9 has been scaled.
    Label26->move(Panel9->width() - Label26->width() - margin, Panel9->height() - Label26->height() - margin);
}
