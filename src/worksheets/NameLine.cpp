/*
 * Puts the pupil's name-and-date line at the top of a report page, and a score line as well when
 * the sheet has operations. The page's content is first moved down by Height to make room.
 */
#include "NameLine.h"

#include "WorksheetLook.h"
#include "lang/CaptionTexts.h"

using namespace Qt::StringLiterals;

namespace {

constexpr qreal Top = ReportPage::MarginMm + 2;
constexpr qreal ScoreWidth = 24;
constexpr qreal Gap = 4;

QString blank(int length)
{
    return QString(length, u'_');
}

} // namespace

namespace NameLine {

void add(ReportPage &page, const CaptionTexts &texts, qreal left, int operations)
{
    page.moveDown(Height);
    const qreal right = ReportPage::WidthMm - ReportPage::MarginMm;
    const QString line = texts.text(u"vQRNameLbl"_s) + u' ' + blank(28) + u"    "_s + texts.text(u"vQRPupilDateLbl"_s)
                         + u' ' + blank(14);
    const ReportFont font = WorksheetLook::arial(11);
    // The name line may run only up to the score box and its gap, so the two never overlap; the
    // room is left even when no score is shown.
    page.addLabel(Name, QRectF(left, Top, 0, 0), font, Qt::AlignLeft, line).maxWidth =
        right - ScoreWidth - Gap - left;
    // A sheet with no operations count, the default 0, gets no score label.
    if (operations > 0) {
        page.addLabel(Score, QRectF(right - ScoreWidth, Top, ScoreWidth, 0), font, Qt::AlignRight,
                      blank(4) + u" / "_s + QString::number(operations));
    }
}

} // namespace NameLine
