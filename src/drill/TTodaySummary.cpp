/*
 * Builds and fills the end-of-practice summary dialog. showSummary only stores the summary, and
 * FormShow turns it into texts when the dialog is shown, so showSummary has to be called first.
 * The labels stack in one column, with the star row slipped in as the fourth row. The certificate
 * button appears only when a table was mastered. CertificateBtnClick then builds one certificate
 * page per mastered table from the stored summary and opens them in a preview.
 */
#include "TTodaySummary.h"

#include "DrillIcons.h"
#include "base/AppContext.h"
#include "components/ControlNames.h"
#include "components/NamedChild.h"
#include "facts/OperatorKind.h"
#include "worksheets/CertificatePage.h"
#include "worksheets/WorksheetOutput.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The width and height of one star, in device-independent pixels.
constexpr int StarSize = 28;

// Lays the stars side by side on a transparent row. The row uses the star pixmap's device pixel
// ratio, which keeps it sharp on high-density screens.
QPixmap starRow(int stars)
{
    const QPixmap star = DrillIcons::star(StarSize);
    const qreal ratio = star.devicePixelRatio();
    // The row is at least one star wide, so it is never empty. For example, 3 stars at ratio 2
    // give 168 by 56 physical pixels.
    QPixmap row(QSize(std::max(stars, 1) * StarSize, StarSize) * ratio);
    row.setDevicePixelRatio(ratio);
    // The row starts transparent, so the gaps show the dialog behind, and with no stars the row
    // stays blank.
    row.fill(Qt::transparent);
    QPainter painter(&row);
    for (int i = 0; i < stars; ++i)
        painter.drawPixmap(i * StarSize, 0, star);
    return row;
}

} // namespace

TTodaySummary::TTodaySummary(AppContext &context)
    : CaptionedDialog(context, u"FTodaySummary"_s, u"vTodaySummaryCaption"_s)
{
    makeFixedDialog();
    auto *column = new QVBoxLayout(this);
    column->setSpacing(10);
    DoneLbl = makeNamed<QLabel>(this, u"DoneLbl"_s);
    QFont heading = DoneLbl->font();
    heading.setPointSize(heading.pointSize() + 4);
    heading.setBold(true);
    DoneLbl->setFont(heading);
    RightsLbl = makeNamed<QLabel>(this, u"RightsLbl"_s);
    RisenLbl = makeNamed<QLabel>(this, u"RisenLbl"_s);
    StarsImg = makeNamed<QLabel>(this, u"StarsImg"_s);
    TomorrowLbl = makeNamed<QLabel>(this, u"TomorrowLbl"_s);
    TableLbl = makeNamed<QLabel>(this, u"TableLbl"_s);
    QFont table = TableLbl->font();
    table.setBold(true);
    TableLbl->setFont(table);
    for (QLabel *label : {DoneLbl, RightsLbl, RisenLbl, TomorrowLbl, TableLbl}) {
        label->setWordWrap(true);
        column->addWidget(label);
    }
    // Index 3 comes after DoneLbl, RightsLbl and RisenLbl, so the stars sit just above
    // TomorrowLbl.
    column->insertWidget(3, StarsImg);
    auto *buttons = new QHBoxLayout;
    CertificateBtn = makeNamed<QPushButton>(this, u"CertificateBtn"_s);
    CloseBtn = makeNamed<QPushButton>(this, u"CloseBtn"_s);
    CloseBtn->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(CertificateBtn);
    buttons->addWidget(CloseBtn);
    column->addLayout(buttons);
    connect(CertificateBtn, &QPushButton::clicked, this, &TTodaySummary::CertificateBtnClick);
    connect(CloseBtn, &QPushButton::clicked, this, &TTodaySummary::accept);
    LoadCaptions();
}

QString TTodaySummary::factText(const Fact &fact) const
{
    // Takes the first character of the language's division sign: ":" for French and German, "÷"
    // otherwise.
    return fact.text(OperatorKinds::divisionSign(context().LanguageCode).at(0));
}

void TTodaySummary::showSummary(const PracticeSummary &summary)
{
    m_summary = summary;
}

void TTodaySummary::FormShow()
{
    CaptionedDialog::FormShow();
    const PracticeSummary &s = m_summary;
    DoneLbl->setText(text(u"vTodayDoneLbl"_s));
    // The text's lowest-numbered placeholder receives the right answers and the next one the
    // answered count.
    RightsLbl->setText(text(u"vTodayRightsLbl"_s).arg(s.rights).arg(s.answered));
    QStringList risen;
    for (const PracticeSummary::Rise &rise : s.risen) {
        const bool mastered = rise.now == MasteryState::Mastered;
        // Each fact that moved up gets one line, with the mastered wording if it is now Mastered
        // and the known wording otherwise.
        risen << text(mastered ? u"vTodayMasteredLbl"_s : u"vTodayKnownLbl"_s).arg(factText(rise.fact));
    }
    RisenLbl->setText(risen.isEmpty() ? text(u"vTodayNoRiseLbl"_s) : risen.join(u'\n'));
    // With no stars the picture is hidden, though a blank one-star row is still set.
    StarsImg->setVisible(s.stars > 0);
    StarsImg->setPixmap(starRow(s.stars));
    ControlNames::name(StarsImg, text(u"vTodayStarsHint"_s).arg(s.stars));
    // There are three wordings: no review, one review, or the count for two or more.
    TomorrowLbl->setText(s.reviewsTomorrow == 0 ? text(u"vTodayNoReviewLbl"_s)
                         : s.reviewsTomorrow == 1 ? text(u"vTodayOneReviewLbl"_s)
                                                  : text(u"vTodayReviewsLbl"_s).arg(s.reviewsTomorrow));
    QStringList tables;
    for (const int number : s.tablesMastered)
        tables << text(u"vTodayTableLbl"_s).arg(number);
    TableLbl->setText(tables.join(u'\n'));
    TableLbl->setVisible(!tables.isEmpty());
    CertificateBtn->setVisible(!tables.isEmpty());
    CertificateBtn->setText(text(u"vCertificateBtn"_s));
    // Hidden, the layout does not size it.
    CertificateBtn->resize(CertificateBtn->sizeHint());
    CloseBtn->setText(text(u"vCloseBtn"_s));
    CloseBtn->setFocus();
    fitToWidth(380);
}

// One page for each table mastered today, in a preview that prints or saves,
// with the pupil's name; the name the program gave the first pupil is no
// one's, so that certificate has a line to write the name on.
void TTodaySummary::CertificateBtnClick()
{
    // This is the name the language file gives the first pupil. A pupil still bearing it gets an
    // empty name, which leaves the certificate's name line to be filled in.
    const QString placeholder = CaptionTexts::load(context().languageFile(), u"FPupils"_s).text(u"vFirstPupilName"_s);
    const QString pupil = context().pupil.name == placeholder ? QString() : context().pupil.name;
    QList<ReportPage> pages;
    for (const int table : m_summary.tablesMastered)
        pages << CertificatePage::make(texts(), {pupil, table, m_summary.day, context().LanguageCode});
    WorksheetOutput(CaptionTexts::load(context().languageFile(), u"PrintDlg"_s))
        .preview(pages, text(u"vCertificateTitle"_s), true);
}
