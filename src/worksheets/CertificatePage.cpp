/*
 * Builds the certificate as report items on one page. Two nested frames of four rules each are
 * drawn first, then centred text lines at fixed millimetre heights from the top. The texts come
 * from the captions, the pupil's name, the table number, and a long-format date in the content's
 * language. An empty name is replaced by a rule to write it on.
 */
#include "CertificatePage.h"

#include "WorksheetLook.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal Left = 25;
// Lines are centred in the page width less 25 mm on each side, that is WidthMm - 50.
constexpr qreal Width = ReportPage::WidthMm - 2 * Left;

void addFrame(ReportPage &page, qreal inset, qreal width)
{
    // The frame sits inset mm from every edge: with 12 it runs from 12 to WidthMm - 12 across.
    const QRectF frame(inset, inset, ReportPage::WidthMm - 2 * inset, ReportPage::HeightMm - 2 * inset);
    const QList<QLineF> sides{{frame.topLeft(), frame.topRight()}, {frame.topRight(), frame.bottomRight()},
                              {frame.bottomRight(), frame.bottomLeft()}, {frame.bottomLeft(), frame.topLeft()}};
    for (qsizetype i = 0; i < sides.size(); ++i) {
        ReportItem side;
        side.kind = ReportItem::Kind::Rule;
        // Names carry the inset and side index, such as Frame12_0 for the outer top, so the two
        // frames' sides get distinct names.
        side.name = u"Frame%1_%2"_s.arg(inset).arg(i);
        side.rule = sides[i];
        side.ruleWidth = width;
        page.add(side);
    }
}

ReportItem &addLine(ReportPage &page, const QString &name, qreal top, qreal pointSize, bool bold, const QString &text)
{
    ReportItem &item = page.addLabel(name, QRectF(Left, top, Width, 0), WorksheetLook::arial(pointSize, bold),
                                     Qt::AlignHCenter, text);
    item.maxWidth = Width;
    return item;
}

} // namespace

namespace CertificatePage {

ReportPage make(const CaptionTexts &texts, const Content &content)
{
    ReportPage page;
    addFrame(page, 12, 1.2);
    addFrame(page, 15, 0.4);
    addLine(page, u"Title"_s, 55, 40, true, texts.text(u"vCertificateTitle"_s));
    addLine(page, u"Awarded"_s, 95, 16, false, texts.text(u"vCertificateAwardedLbl"_s));
    if (content.pupil.isEmpty()) {
        ReportItem line;
        line.kind = ReportItem::Kind::Rule;
        line.name = u"NameLine"_s;
        // Sits at 128 mm, 25 mm inside the text width on each side.
        line.rule = QLineF(Left + 25, 128, Left + Width - 25, 128);
        line.ruleWidth = 0.4;
        page.add(line);
    } else {
        addLine(page, u"Pupil"_s, 112, 30, true, content.pupil);
    }
    addLine(page, u"Mastered"_s, 145, 16, false, texts.text(u"vCertificateTableLbl"_s));
    addLine(page, u"Table"_s, 160, 60, true, QString::number(content.table));
    // The caption's %1 receives the table number.
    addLine(page, u"Facts"_s, 200, 13, false, texts.text(u"vCertificateFactsLbl"_s).arg(content.table));
    // The date follows the content's language, not the system locale.
    const QLocale locale(content.languageCode);
    addLine(page, u"Date"_s, 240, 14, false, locale.toString(content.date, QLocale::LongFormat));
    addLine(page, u"Maker"_s, 262, 10, false, u"Numerillo"_s);
    return page;
}

} // namespace CertificatePage
