/*
 * Builds the start window's widgets in code: a gradient background holding the tables panel with
 * its table check boxes and buttons, a pupil bar above it, a help panel over it, and the File,
 * language and Help menus. setupUi creates every control before the build steps place them, and
 * setTexts fills in their captions later. ScaledBlock keeps Panel1 and Panel4 at a scale that
 * centrePanel and placeHelpPanel derive from the background's size. Every control gets an object
 * name, the table check boxes a tag with their table number.
 */
#include "TFStartUi.h"

#include "components/Artwork.h"
#include "components/ButtonFit.h"
#include "components/NamedChild.h"
#include "help/HelpPanel.h"
#include "lang/CaptionTexts.h"
#include "options/TGradient.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// The unscaled background that the tables are designed for; the block's scale is how far the real
// background exceeds it, and the background may never be smaller.
const QSize ClientSize(748, 533);
// Panel1's size before any scaling.
const QSize PanelSize(488, 383);

} // namespace

// Controls that buildMenus, buildPupilPanel and buildTables only lay out are made here first, so
// that each build step finds its widgets already in place.
void TFStartUi::setupUi(QMainWindow *window)
{
    window->setObjectName(u"FStart"_s);
    Gradient1 = named(new TGradient, u"Gradient1"_s);
    Panel1 = makeNamed<QFrame>(Gradient1, u"Panel1"_s);
    GroupBox1 = makeNamed<QGroupBox>(Panel1, u"GroupBox1"_s);
    BitBtn3 = makeNamed<QPushButton>(GroupBox1, u"BitBtn3"_s);
    BitBtn4 = makeNamed<QPushButton>(GroupBox1, u"BitBtn4"_s);
    Image4 = makeNamed<QLabel>(GroupBox1, u"Image4"_s);
    BitBtn9 = makeNamed<QPushButton>(GroupBox1, u"BitBtn9"_s);
    BitBtn2 = makeNamed<QPushButton>(GroupBox1, u"BitBtn2"_s);
    BitBtn1 = makeNamed<QPushButton>(GroupBox1, u"BitBtn1"_s);
    BitBtn5 = makeNamed<QPushButton>(GroupBox1, u"BitBtn5"_s);
    TodayBtn = makeNamed<QPushButton>(GroupBox1, u"TodayBtn"_s);
    Image1 = makeNamed<QLabel>(GroupBox1, u"Image1"_s);
    // The help panel's names and geometry are handed over in one aggregate; it lives on the
    // background, not inside Panel1, so it can cover the tables.
    Panel4 = new HelpPanel({"Panel4", "Panel5", "Label5", "BitBtn6", 41, 238, QFont(u"Arial"_s, 10),
                            u"Times New Roman"_s, QMargins()},
                           Gradient1);
    window->setCentralWidget(Gradient1);
    buildMenus(window);
    // Must run before buildTables, whose keyboard order begins with SwitchPupilBtn; in the other
    // order that pointer would not yet be set.
    buildPupilPanel();
    buildTables();
    Gradient1->setMinimumSize(ClientSize);
    // Only these two roots, with their children, follow the block's scale; Panel3 and the menus
    // keep their own size.
    block.addRoot(Panel1);
    block.addRoot(Panel4);
}

void TFStartUi::buildMenus(QMainWindow *window)
{
    QMenuBar *bar = window->menuBar();
    FileMenu = named(bar->addMenu(QString()), u"FileMenu"_s);
    Progress1 = named(FileMenu->addAction(QString()), u"Progress1"_s);
    FullScreen1 = named(FileMenu->addAction(QString()), u"FullScreen1"_s);
    FullScreen1->setCheckable(true);
    FullScreen1->setShortcut(Qt::Key_F11);
    Overview1 = named(FileMenu->addAction(QString()), u"Overview1"_s);
    Pupils1 = named(FileMenu->addAction(QString()), u"Pupils1"_s);
    FileMenu->addSeparator();
    Quit = named(FileMenu->addAction(QString()), u"Quit"_s);

    LanguageMenu = bar->addMenu(QString());
    // The object name, the visible caption in its own language, and the code stored as the
    // action's data.
    const struct
    {
        const char *name;
        QString caption;
        QString code;
    } languages[] = {{"En", u"English"_s, u"en"_s},     {"Fr", u"Fran\u00e7ais"_s, u"fr"_s},
                     {"Nl", u"Nederlands"_s, u"nl"_s},  {"De", u"Deutsch"_s, u"de"_s},
                     {"It", u"Italiano"_s, u"it"_s},    {"Sp", u"Espa\u00f1ol"_s, u"es"_s},
                     {"New", u"New"_s, u"New"_s}};
    // Languages and the table above both have seven entries, so each action gets the entry at its
    // index.
    for (size_t i = 0; i < Languages.size(); ++i) {
        QAction *action = named(LanguageMenu->addAction(languages[i].caption),
                                QString::fromLatin1(languages[i].name));
        action->setData(languages[i].code);
        action->setCheckable(true);
        // Checkable but disabled at first.
        action->setEnabled(false);
        Languages[i] = action;
    }

    HelpMenu = bar->addMenu(QString());
    Help1 = named(HelpMenu->addAction(QString()), u"Help1"_s);
    HelpMenu->addSeparator();
    About1 = named(HelpMenu->addAction(QString()), u"About1"_s);
}

void TFStartUi::buildTables()
{
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    Panel1->setAutoFillBackground(true);
    Panel1->resize(PanelSize);
    GroupBox1->setGeometry(23, 8, 442, 281);

    // Two columns of six: boxes 0 to 5 at x 18, boxes 6 to 11 at x 116, each 26 pixels below the
    // last; CheckBox8 (i = 7) sits at x 116, y 26 + 1 * 26 = 52.
    for (int i = 0; i < int(CheckBoxes.size()); ++i) {
        QCheckBox *box = makeNamed<QCheckBox>(GroupBox1, u"CheckBox%1"_s.arg(i + 1));
        box->setProperty("tag", i + 1);
        box->setGeometry(i < 6 ? 18 : 116, 26 + (i % 6) * 26, 96, 22);
        CheckBoxes[i] = box;
    }
    auto *line = new QFrame(GroupBox1);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(216, 24, 2, 158);

    BitBtn3->setGeometry(232, 26, 192, 30);
    BitBtn4->setGeometry(232, 62, 192, 30);
    // Centres the logo in the 192-pixel button column that starts at x 232.
    Image4->setGeometry(QRect(QPoint(232 + (192 - Artwork::LogoSize.width()) / 2, 99), Artwork::LogoSize));
    TodayBtn->setGeometry(232, 148, 192, 36);
    QFont today = TodayBtn->font();
    today.setBold(true);
    TodayBtn->setFont(today);
    // TodayBtn, BitBtn2 and BitBtn5 start disabled.
    TodayBtn->setEnabled(false);

    BitBtn9->setGeometry(18, 194, 200, 32);
    BitBtn2->setGeometry(224, 194, 200, 32);
    BitBtn1->setGeometry(18, 234, 200, 32);
    BitBtn5->setGeometry(224, 234, 200, 32);
    BitBtn2->setDefault(true);
    BitBtn2->setEnabled(false);
    BitBtn5->setEnabled(false);
    Image1->setPixmap(Artwork::loudspeaker(32, true));
    // Each picture is redrawn from its function at the size the block gives it, not stretched from
    // the first pixmap.
    block.keepPicture(Image1, [](QSize size) { return Artwork::loudspeaker(size.width(), true); });
    block.keepPicture(Image4, [](QSize size) { return Artwork::logo(size); });
    // Centred in the group box: 442 / 2 - 16 = 205, so the 32-pixel square spans 205 to 237.
    Image1->setGeometry(GroupBox1->width() / 2 - 16, 160, 32, 32);
    Image1->hide();

    auto *info = makeNamed<QFrame>(Panel1, u"Panel2"_s);
    info->setGeometry(23, 297, 442, 76);
    info->setFrameShape(QFrame::StyledPanel);
    info->setAutoFillBackground(true);
    info->setBackgroundRole(QPalette::ToolTipBase);
    Label1 = makeNamed<QLabel>(info, u"Label1"_s);
    // Inset within the 442 by 76 info frame, giving a label of 426 by 68 at (8, 4).
    Label1->setGeometry(info->rect().adjusted(8, 4, -8, -4));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setForegroundRole(QPalette::ToolTipText);

    // Keyboard order: the switch button, the twelve tables, then the buttons from top to bottom;
    // each setTabOrder call puts the next widget after the one before.
    QList<QWidget *> order{SwitchPupilBtn};
    for (QCheckBox *box : CheckBoxes)
        order << box;
    order << BitBtn3 << BitBtn4 << BitBtn9 << BitBtn2 << TodayBtn << BitBtn5 << BitBtn1;
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// With first false, TodayBtn goes back to where buildTables put it, between BitBtn2 and BitBtn5.
void TFStartUi::placeTodayButton(bool first)
{
    if (first) {
        QWidget::setTabOrder(BitBtn1, TodayBtn);
        QWidget::setTabOrder(TodayBtn, CheckBoxes.front());
    } else {
        QWidget::setTabOrder(BitBtn2, TodayBtn);
        QWidget::setTabOrder(TodayBtn, BitBtn5);
    }
}

void TFStartUi::buildPupilPanel()
{
    Panel3 = makeNamed<QFrame>(Gradient1, u"Panel3"_s);
    Panel3->setFrameShape(QFrame::Panel);
    Panel3->setFrameShadow(QFrame::Raised);
    Panel3->setAutoFillBackground(true);
    PupilLbl = makeNamed<QLabel>(Panel3, u"PupilLbl"_s);
    QFont bold = PupilLbl->font();
    bold.setBold(true);
    PupilLbl->setFont(bold);
    SwitchPupilBtn = makeNamed<QPushButton>(Panel3, u"SwitchPupilBtn"_s);
    // Not a default button, so Enter keeps going to BitBtn2.
    SwitchPupilBtn->setAutoDefault(false);
    auto *layout = new QHBoxLayout(Panel3);
    layout->setContentsMargins(10, 3, 3, 3);
    layout->setSpacing(12);
    layout->addWidget(PupilLbl);
    layout->addWidget(SwitchPupilBtn);
    // Hidden until the window finds there are several pupils.
    Panel3->hide();
}

// The pupil's name keeps its size: a long one may reach past the tables.
void TFStartUi::centrePanel()
{
    const QSize area = Gradient1->size();
    // The scale comes first, so that the size read on the next line is the panel's size at that
    // scale.
    block.setScale(ScaledBlock::fitting(ClientSize, area));
    const QSize panel = Panel1->size();
    // At 488 by 383 in a 748 by 533 background, Panel1 moves to (130, 75).
    Panel1->move((area.width() - panel.width()) / 2, (area.height() - panel.height()) / 2);
    Panel3->adjustSize();
    // Laid out while hidden too, so that its button is ready for its text.
    Panel3->layout()->setGeometry(Panel3->rect());
    // Centred in the gap above Panel1: with Panel1 at y 75 and a bar 30 high, y = (75 - 30) / 2 =
    // 22; when the bar is taller than the gap, it stays at the top.
    Panel3->move((area.width() - Panel3->width()) / 2, std::max(0, (Panel1->y() - Panel3->height()) / 2));
}

void TFStartUi::setTexts(const CaptionTexts &texts, const CaptionTexts &help)
{
    // One key per table, in the order of CheckBoxes, so box i shows table i + 1.
    static const char *const tableKeys[Limits::Factors.largest] = {"vOne",  "vTwo",  "vThree", "vFour",
                                                                   "vFive", "vSix",  "vSeven", "vEight",
                                                                   "vNine", "vTen",  "vEleven", "vTwelve"};
    for (int i = 0; i < int(CheckBoxes.size()); ++i)
        CheckBoxes[i]->setText(texts.text(QString::fromLatin1(tableKeys[i])));
    BitBtn3->setText(texts.text(u"vSelectAllBtn"_s));
    BitBtn4->setText(texts.text(u"vInverseSelBtn"_s));
    BitBtn9->setText(texts.text(u"vExpertBtn"_s));
    BitBtn2->setText(texts.text(u"vStartWorkBtn"_s));
    TodayBtn->setText(texts.text(u"vTodayBtn"_s));
    BitBtn5->setText(texts.text(u"vPrintCalcBtn"_s));
    BitBtn1->setText(texts.text(u"vQuitBtn"_s));
    Label1->setText(texts.text(u"vComment"_s));
    // A space on each side keeps the caption clear of the group box's frame line.
    GroupBox1->setTitle(u' ' + texts.text(u"vCaptionGroupBox"_s) + u' ');
    FileMenu->setTitle(texts.text(u"vMenuFilesCaption"_s));
    Progress1->setText(texts.text(u"vMenuProgressCaption"_s));
    FullScreen1->setText(texts.text(u"vMenuFullScreenCaption"_s));
    Overview1->setText(texts.text(u"vMenuOverviewCaption"_s));
    Pupils1->setText(texts.text(u"vMenuPupilsCaption"_s));
    SwitchPupilBtn->setText(texts.text(u"vSwitchPupilBtn"_s));
    // After its text is set, so the button is sized to the caption of the current language.
    fitCaption(SwitchPupilBtn);
    Quit->setText(texts.text(u"vMenuQuitCaption"_s));
    LanguageMenu->setTitle(texts.text(u"vMenuLangCaption"_s));
    HelpMenu->setTitle(texts.text(u"vMenuAboutCaption"_s));
    Help1->setText(texts.text(u"vMenuAboutIndexcaption"_s));
    About1->setText(texts.text(u"vMenuAbout1Caption"_s));
    // These two texts come from the help texts, not the window's own.
    Panel4->setTexts(help.text(u"vHelpTopInfoLbl"_s), help.text(u"vHelpCloseBtn"_s));
}

void TFStartUi::showLogo()
{
    // Drawn at Image4's current size, which the layout in buildTables and the block's scale have
    // already fixed.
    Image4->setPixmap(Artwork::logo(Image4->size()));
}

void TFStartUi::placeHelpPanel()
{
    const QSize area = Gradient1->size();
    // 489 is the panel's width at scale 1, scaled with the tables; the panel starts 7 pixels from
    // the top and ends 13 from the bottom.
    const int width = block.scaled(489);
    // Its width grows with the tables; it keeps to the background's height.
    Panel4->place(QRect((area.width() - width) / 2, 7, width, area.height() - 20));
}

QSize TFStartUi::smallestBackground(const QSize &room)
{
    // Works from ClientSize alone, so it can be asked before any window exists.
    return ScaledBlock::smallestWhole(ClientSize, room);
}
