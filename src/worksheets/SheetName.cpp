/*
 * Turns a worksheet kind into the name the user sees, and from that name builds the preview
 * window's title and a PDF file name that file systems accept.
 */
#include "SheetName.h"

#include "base/AppContext.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace SheetName {

QString of(WorksheetKind kind, const CaptionTexts &texts)
{
    switch (kind) {
    case WorksheetKind::Random:
        // The button captions carry a shortcut mark, which is taken out; the weak facts' title
        // text is used unchanged.
        return CaptionTexts::withoutShortcut(texts.text(u"vRandomRBCaption"_s));
    case WorksheetKind::WithoutAnswers:
        return CaptionTexts::withoutShortcut(texts.text(u"vNoAnswerRBCaption"_s));
    case WorksheetKind::WithAnswers:
        return CaptionTexts::withoutShortcut(texts.text(u"vWithAnswerRBCaption"_s));
    case WorksheetKind::Grid:
        return CaptionTexts::withoutShortcut(texts.text(u"vGridRBCaption"_s));
    case WorksheetKind::BlankGrid:
        return CaptionTexts::withoutShortcut(texts.text(u"vBlankGridRBCaption"_s));
    case WorksheetKind::WeakFacts:
        return texts.text(u"vQRWeakSheetTitle"_s);
    }
    // Only reached for a value outside the listed kinds; the empty name then makes windowTitle
    // give the program's title alone.
    return {};
}

QString windowTitle(const QString &name)
{
    const QString program = AppContext::programTitle();
    return name.isEmpty() ? program : name + u" - "_s + program;
}

QString pdfFileName(const QString &name)
{
    // Backslash, slash, colon, star, question mark, quote, angle brackets, bar and control
    // characters each become a space; simplified() then trims and joins runs, so "a/b: c" gives "a
    // b c".
    static const QRegularExpression refused(u"[\\\\/:*?\"<>|\\x00-\\x1f]"_s);
    QString file = QString(name).replace(refused, u" "_s).simplified();
    // Leading dots go, so "..x" gives "x.pdf".
    while (file.startsWith(u'.'))
        file.remove(0, 1);
    // A name of only refused characters or dots ends empty and falls back to the program's title.
    return (file.isEmpty() ? AppContext::programTitle() : file) + u".pdf"_s;
}

} // namespace SheetName
