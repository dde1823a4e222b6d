/*
 * Builds the about box with fixed positions on a 281 by 266 window. The constructor places the
 * labels, the two bevels and the close button; FormShow fills in the language texts and the
 * version and resizes the labels to them; showEvent draws the two pictures once, on the first
 * showing. versionLine is static so the version text can be built without a dialog.
 */
#include "TFAbout.h"

#include "ProgramVersion.h"
#include "components/Artwork.h"
#include "components/NamedChild.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

constexpr int BadgeSide = 104;

QLabel *placedLabel(QWidget *parent, const QString &name, int x, int y)
{
    auto *label = makeNamed<QLabel>(parent, name);
    label->move(x, y);
    return label;
}

QFrame *bevel(QWidget *parent, const QString &name, int y)
{
    auto *line = makeNamed<QFrame>(parent, name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // From x 8 to 273: a margin of 8 on each side of the 281-wide window, the same span as Label1
    // and Label8.
    line->setGeometry(8, y, 265, 2);
    return line;
}

} // namespace

TFAbout::TFAbout(AppContext &context)
    : CaptionedDialog(context, u"FAbout"_s, u"vFAboutCaption"_s)
{
    // CustomizeWindowHint keeps only the listed hints, so the title bar has a close box but no
    // minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(281, 266);
    setAutoFillBackground(true);
    setPalette(QPalette(QColor(225, 225, 225)));

    Image1 = placedLabel(this, u"Image1"_s, 56, 8);
    Image1->resize(160, 45);

    // The description is centred under the logo, whatever its length.
    Label1 = placedLabel(this, u"Label1"_s, 8, 54);
    Label1->setFont(QFont(u"Arial"_s, 8));
    Label1->setStyleSheet(u"color: navy;"_s);
    Label1->setAlignment(Qt::AlignHCenter);
    Label1->resize(265, 16);
    bevel(this, u"Bevel1"_s, 72);

    Label2 = placedLabel(this, u"Label2"_s, 16, 84);
    Label2->setFont(QFont(u"Arial"_s, 10));

    // Between the version and the notice: the program's badge, large, what
    // the program holds, and the button that closes the box.
    Image2 = placedLabel(this, u"Image2"_s, 16, 108);
    Image2->resize(BadgeSide, BadgeSide);
    // Placed right of the badge: 16 + 104 + 12 = 132, and 141 wide, so it also ends at 273.
    Label3 = placedLabel(this, u"Label3"_s, 132, 108);
    Label3->setFont(QFont(u"Arial"_s, 9));
    Label3->setWordWrap(true);
    Label3->setFixedWidth(141);
    CloseBtn = makeNamed<QPushButton>(this, u"CloseBtn"_s);
    // Its right edge is at 185 + 88 = 273, in line with the labels, and it ends at 214, above the
    // bevel at 224.
    CloseBtn->setGeometry(185, 188, 88, 26);
    CloseBtn->setDefault(true);
    connect(CloseBtn, &QPushButton::clicked, this, &TFAbout::accept);
    bevel(this, u"Bevel2"_s, 224);

    Label8 = placedLabel(this, u"Label8"_s, 8, 230);
    Label8->setFont(QFont(u"Arial"_s, 9));
    Label8->setStyleSheet(u"color: rgb(85, 85, 85);"_s); // dark enough to read on the grey
    Label8->setWordWrap(true);
    Label8->setFixedWidth(265);

    LoadCaptions();
}

void TFAbout::FormShow()
{
    CaptionedDialog::FormShow();
    Label1->setText(text(u"vPurposeLbl"_s));
    Label2->setText(versionLine(text(u"vVersionLbl"_s), text(u"vBuildLbl"_s), ProgramVersion::Major,
                                ProgramVersion::Minor, ProgramVersion::Release, ProgramVersion::Build));
    // Label2 has no fixed size, so it takes the width of the text just set.
    Label2->adjustSize();
    QStringList holds;
    for (const QString &key : {u"vHoldsTablesLbl"_s, u"vHoldsOperationsLbl"_s, u"vHoldsDrillLbl"_s,
                               u"vHoldsSheetsLbl"_s})
        holds << text(key);
    Label3->setText(holds.join(u'\n'));
    Label3->adjustSize();
    Label8->setText(text(u"vNoticeLbl"_s));
    Label8->adjustSize();
    CloseBtn->setText(text(u"vCloseBtn"_s));
    CloseBtn->setFocus();
}

// The pictures are drawn when the box is first shown, not while the program
// starts.
void TFAbout::showEvent(QShowEvent *event)
{
    // A null pixmap is seen only before the first showing, so the artwork is drawn once, at the
    // label's 160 by 45 and at 104 for the badge.
    if (Image1->pixmap().isNull()) {
        Image1->setPixmap(Artwork::logo(Image1->size()));
        Image2->setPixmap(Artwork::icon(BadgeSide));
    }
    CaptionedDialog::showEvent(event);
}

QString TFAbout::versionLine(const QString &versionWord, const QString &buildWord, int major, int minor,
                             int release, int build)
{
    return u"%1 %2.%3.%4     %5 %6"_s.arg(versionWord).arg(major).arg(minor).arg(release).arg(buildWord).arg(build);
}
