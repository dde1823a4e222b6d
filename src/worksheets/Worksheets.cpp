/*
 * Fills the five page templates held by Worksheets with language texts and copies them out as
 * printed pages. Each make function starts with presetTexts, which resets every text a previous
 * request may have changed, then sets the random page's header, and makeSet draws one sheet at a
 * time into m_random and copies the page out, once with blanks and, when asked, once more with the
 * answers. m_random is shared, changing state, so its columns are cleared again when makeSet ends.
 * makeFixed copies a fixed page as it stands after presetTexts.
 */
#include "Worksheets.h"

#include "NameLine.h"
#include "SheetDraws.h"
#include "WorksheetLook.h"
#include "facts/MultiplicatorRange.h"
#include "lang/LanguageKeys.h"

using namespace Qt::StringLiterals;

namespace {

const QString RandomTitle = u"QRRandomTitle"_s;
const QString RandomComment = u"QRRandomComment"_s;

// listed({3, 7}) gives "3, 7 *"; an empty list gives " *".
QString listed(const QList<int> &tables)
{
    QStringList texts;
    for (int table : tables)
        texts << QString::number(table);
    return texts.join(u", "_s) + u" *"_s;
}

// "Sheet 7 of 30", or "Sheet 7" when the set is drawn again from its seventh sheet.
QString sheetNumber(const CaptionTexts &texts, const SheetSetOptions &set, int sheet)
{
    // Sheets run from firstSheet to firstSheet + copies − 1, so once the set starts later copies
    // no longer counts it, and only the number is given.
    if (set.firstSheet > 1)
        return texts.text(u"vQRSheetNumber"_s).replace(u"%1"_s, QString::number(sheet));
    return texts.text(u"vQRSheetOf"_s)
        .replace(u"%1"_s, QString::number(sheet))
        .replace(u"%2"_s, QString::number(set.copies));
}

QString titleOf(WorksheetKind kind)
{
    // Maps each kind to the name of its page's title item; the grid kinds, and any other value,
    // fall through to QRGridCaption.
    switch (kind) {
    case WorksheetKind::Random:
    case WorksheetKind::WeakFacts:
    case WorksheetKind::Today:
        return RandomTitle;
    case WorksheetKind::WithoutAnswers:
    case WorksheetKind::WithAnswers:
        return u"QROtherTitle"_s;
    case WorksheetKind::Grid:
    case WorksheetKind::BlankGrid:
        break;
    }
    return u"QRGridCaption"_s;
}

// The name line starts under the page's title.
void addNameLine(ReportPage &page, WorksheetKind kind, const CaptionTexts &texts, int operations = 0)
{
    // The title item is dereferenced unchecked: the page must hold an item of that name.
    NameLine::add(page, texts, page.item(titleOf(kind))->box.left(), operations);
}

// A sheet of a class set is headed with its pupil's name.
QString headed(const SheetSetOptions &set, const QString &title)
{
    // With a pupil's name the title becomes that name, an en dash, then the title.
    return set.pupilName.isEmpty() ? title : set.pupilName + u" \u2013 "_s + title;
}

} // namespace

RandomSheetRequest RandomWorksheetRequest::draw() const
{
    // The choices come from the code, so a sheet drawn again from its code gets the same tables,
    // multiplicators, operation and crossing.
    const SheetChoices &choices = code.choices();
    RandomSheetRequest request;
    request.tables = choices.tables;
    request.multiplicators = MultiplicatorRange::from(choices.smallestMultiplicator);
    request.operation = choices.operation;
    request.crossed = choices.crossed;
    request.languageCode = languageCode;
    return request;
}

void Worksheets::presetTexts(const CaptionTexts &texts)
{
    const QString date = texts.text(u"vQRDateString"_s);
    // The date text is the same on all five templates.
    for (ReportPage *page : std::initializer_list<ReportPage *>{&m_with, &m_without, &m_random, &m_grid, &m_blankGrid})
        page->setText(WorksheetLook::DateText, date);

    m_random.setText(RandomTitle, texts.text(u"vQRRandSheetTitle"_s));
    m_random.setText(RandomComment, texts.text(u"vQRRandSheetComment"_s));
    m_random.setText(u"QROptions"_s, texts.text(u"vQROptions"_s));
    m_random.setText(u"QROptionCrossed"_s, texts.text(u"vQRRandSheetCrossed"_s));
    m_random.setText(u"QROptionMultiplier"_s, texts.text(u"vQRRandSheetMult"_s));
    // Blanking the number and code matters: makeSet sets them only for numbered sheets or when
    // there is a code, so a single sheet after a set would otherwise keep the old footer.
    m_random.setText(TRPrintRandom::Number, QString());
    m_random.setText(TRPrintRandom::Code, QString());

    const QString tablesTitle = texts.text(u"vQROtherSheetTitle"_s);
    m_without.setText(u"QROtherTitle"_s, tablesTitle);
    m_without.setText(u"QRComment"_s, texts.text(u"vQROtherSheetComment"_s));
    m_with.setText(u"QROtherTitle"_s, tablesTitle);
    const QString gridTitle = texts.text(QStringView(LanguageKeys::GridCaptionKey).toString());
    m_grid.setText(u"QRGridCaption"_s, gridTitle);
    m_blankGrid.setText(u"QRGridCaption"_s, gridTitle);
}

void Worksheets::setHeader(const CaptionTexts &texts, const RandomWorksheetRequest &request)
{
    const SheetChoices &choices = request.code.choices();
    // The comment gains the ticked tables, as in "… 3, 7 *".
    m_random.setText(RandomComment, texts.text(u"vQRRandSheetComment"_s) + u' ' + listed(choices.tables));
    m_random.setText(u"QROptionCrossed"_s,
                     texts.text(choices.crossed ? u"vQRRandSheetCrossed"_s : u"vQRRandSheetNotCrossed"_s));
    m_random.setText(u"QROptionMultiplier"_s, texts.text(u"vQRRandSheetMult"_s) + u' '
                                                  + QString::number(choices.smallestMultiplicator));
    // QList::value gives an empty string when the operation's index is beyond the list, so a
    // missing name leaves the label blank.
    m_random.setText(u"QRLabel2"_s, request.operatorNames.value(int(choices.operation)));
}

// Each sheet, then each sheet's key: the key keeps its sheet's layout, with
// the answers in place of the blanks.
template<typename Draw>
WorksheetSet Worksheets::makeSet(const CaptionTexts &texts, const SheetSetOptions &set, const SheetCode *code,
                                 Draw draw, bool scoreBox)
{
    // A lone first sheet is unnumbered, and its code is asked for with sheet 0.
    const bool numbered = set.copies > 1 || set.firstSheet > 1;
    WorksheetSet made;
    QList<ReportPage> &sheets = made.sheets;
    QList<ReportPage> &keys = made.keys;
    // For firstSheet 7 and copies 3 the sheets are 7, 8 and 9.
    for (int sheet = set.firstSheet; sheet < set.firstSheet + set.copies; ++sheet) {
        // One draw per sheet, used for both the sheet and its key, so the key's answers belong to
        // that sheet.
        const RandomSheetGenerator::Drawn drawn = draw();
        if (numbered)
            m_random.setText(TRPrintRandom::Number, sheetNumber(texts, set, sheet));
        if (code) {
            m_random.setText(TRPrintRandom::Code, texts.text(u"vQRSheetCode"_s).replace(
                                                      u"%1"_s, code->text(numbered ? sheet : 0)));
        }
        m_random.setColumns(RandomSheetGenerator::layOut(drawn, false));
        // The list keeps a copy of the page as it is now; later changes to m_random leave it
        // alone.
        sheets << m_random;
        if (set.nameLine) {
            int operations = 0;
            // With scoreBox the score counts every operation in all columns; without it the total
            // stays 0.
            for (const QList<RandomSheetGenerator::Operation> &column : drawn)
                operations += scoreBox ? int(column.size()) : 0;
            // The name line goes on the copy only, so the key and the next sheets don't inherit
            // it.
            addNameLine(sheets.last(), WorksheetKind::Random, texts, operations);
        }
        if (set.answers) {
            m_random.setColumns(RandomSheetGenerator::layOut(drawn, true));
            keys << m_random;
            // The key's title is set on its copy, so m_random keeps the sheet's title for the next
            // sheet.
            keys.last().setText(RandomTitle, headed(set, texts.text(u"vQRAnswerKey"_s)));
            // The key has no name line but moves down by its height, so its columns sit where the
            // sheet's do.
            if (set.nameLine)
                keys.last().moveDown(NameLine::Height);
        }
    }
    // Keeps the rule that the random page's columns are empty between sets.
    m_random.emptyColumns();
    return made;
}

WorksheetSet Worksheets::makeRandom(const CaptionTexts &texts, const RandomWorksheetRequest &request)
{
    // presetTexts goes first, since setHeader then overwrites the comment and options it set.
    presetTexts(texts);
    setHeader(texts, request);
    const RandomSheetRequest wanted = request.draw();
    // The replay below throws away the draws of the earlier sheets, six of them for firstSheet 7,
    // so sheet 7 comes out as it would in the whole set.
    SheetDraws draws(request.code.seed());
    RandomSheetGenerator generator;
    // Each sheet goes on from the draws of the one before.
    for (int sheet = 1; sheet < request.set.firstSheet; ++sheet)
        generator.draw(wanted, draws);
    // The lambda holds the generator and the draws by reference, so each call goes on from the one
    // before.
    return makeSet(texts, request.set, &request.code, [&] { return generator.draw(wanted, draws); });
}

WorksheetSet Worksheets::makeWeak(const CaptionTexts &texts, const RandomWorksheetRequest &fallback,
                                  const std::optional<QList<Fact>> &facts)
{
    presetTexts(texts);
    // The draws are seeded from the fallback's code even when the weak facts are drawn, so the
    // same history and code draw the same sheets.
    SheetDraws draws(fallback.code.seed());
    RandomSheetGenerator generator;
    const RandomSheetRequest wanted = fallback.draw();
    // Without weak facts the sheets are ordinary random ones of the fallback's tables, retitled
    // and with a comment saying so.
    if (!facts) {
        setHeader(texts, fallback);
        m_random.setText(RandomTitle, headed(fallback.set, texts.text(u"vQRWeakSheetTitle"_s)));
        m_random.setText(RandomComment, texts.text(u"vQRWeakFallback"_s) + u' '
                                            + listed(fallback.code.choices().tables));
        // A null code leaves the footer's code line blank, as presetTexts left it.
        return makeSet(texts, fallback.set, nullptr, [&] { return generator.draw(wanted, draws); });
    }
    setHeaderWithoutOptions(headed(fallback.set, texts.text(u"vQRWeakSheetTitle"_s)),
                            texts.text(u"vQRWeakSheetComment"_s));
    return makeSet(texts, fallback.set, nullptr,
                   [&] { return generator.draw(*facts, fallback.languageCode, draws); });
}

// The options of the random sheet do not shape a sheet of given facts.
void Worksheets::setHeaderWithoutOptions(const QString &title, const QString &comment)
{
    m_random.setText(RandomTitle, title);
    m_random.setText(RandomComment, comment);
    // Blanking the option labels hides choices that did not shape the sheet.
    for (const QString &option : {u"QROptions"_s, u"QROptionCrossed"_s, u"QROptionMultiplier"_s, u"QRLabel2"_s})
        m_random.setText(option, QString());
}

WorksheetSet Worksheets::makeToday(const CaptionTexts &texts, const SheetSetOptions &set, const QList<Fact> &facts,
                                   const QString &languageCode)
{
    presetTexts(texts);
    setHeaderWithoutOptions(headed(set, texts.text(u"vQRTodaySheetTitle"_s)), texts.text(u"vQRTodaySheetComment"_s));
    // Drawn once: every copy returns the same operations, in the facts' order.
    const RandomSheetGenerator::Drawn drawn = RandomSheetGenerator::inOrder(facts, languageCode);
    // Today's practice counts progress, not a score: no box for one.
    return makeSet(texts, set, nullptr, [&drawn] { return drawn; }, false);
}

QList<ReportPage> Worksheets::makeFixed(WorksheetKind kind, const CaptionTexts &texts, const SheetSetOptions &set)
{
    presetTexts(texts);
    // A copy, so the name line is added to it and never to the template.
    ReportPage made = page(kind);
    if (set.nameLine)
        addNameLine(made, kind, texts);
    // The same page set.copies times; zero copies give an empty list.
    return QList<ReportPage>(set.copies, made);
}

const ReportPage &Worksheets::page(WorksheetKind kind) const
{
    // BlankGrid, and any value outside the enum, fall through to the blank grid.
    switch (kind) {
    case WorksheetKind::Random:
    case WorksheetKind::WeakFacts:
    case WorksheetKind::Today:
        return m_random;
    case WorksheetKind::WithoutAnswers:
        return m_without;
    case WorksheetKind::WithAnswers:
        return m_with;
    case WorksheetKind::Grid:
        return m_grid;
    case WorksheetKind::BlankGrid:
        break;
    }
    return m_blankGrid;
}
