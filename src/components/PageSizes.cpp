/*
 * Walks a parsed text document and clamps every property that holds a size in its formats. It
 * first covers frame and table-cell formats through the frame tree, then goes block by block
 * through the block, block-character, list and fragment character formats. A table maps each
 * property key to its limit. limited() clamps a copy of a format and returns it only when a value
 * moved, so a format within bounds is never written back. Each writer sets a shared flag, which
 * limit() returns.
 */
#include "PageSizes.h"

#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLength>
#include <QTextList>
#include <QTextTable>

#include <algorithm>
#include <optional>

namespace PageSizes {

namespace {

// Font sizes in pixels are cut at the same height as those in points.
constexpr qreal MaxFontPixels = MaxFontPoints * 4 / 3;

// The limit of each property that holds a size.
const QHash<int, qreal> &limits()
{
    // Built once, on first use; its keys are QTextFormat property ids, and any property not listed
    // is never touched.
    static const QHash<int, qreal> all = {
        {QTextFormat::FontPointSize, MaxFontPoints},
        {QTextFormat::FontPixelSize, MaxFontPixels},
        {QTextFormat::FontLetterSpacing, MaxSpace},
        {QTextFormat::FontWordSpacing, MaxSpace},
        {QTextFormat::TextBaselineOffset, MaxSpace},
        {QTextFormat::ImageWidth, MaxBox},
        {QTextFormat::ImageHeight, MaxBox},
        {QTextFormat::BlockTopMargin, MaxSpace},
        {QTextFormat::BlockBottomMargin, MaxSpace},
        {QTextFormat::BlockLeftMargin, MaxSpace},
        {QTextFormat::BlockRightMargin, MaxSpace},
        {QTextFormat::TextIndent, MaxSpace},
        {QTextFormat::LineHeight, MaxSpace},
        {QTextFormat::BlockIndent, MaxIndentSteps},
        {QTextFormat::BlockTrailingHorizontalRulerWidth, MaxBox},
        {QTextFormat::ListIndent, MaxIndentSteps},
        {QTextFormat::FrameBorder, MaxSpace},
        {QTextFormat::FrameMargin, MaxSpace},
        {QTextFormat::FramePadding, MaxSpace},
        {QTextFormat::FrameWidth, MaxBox},
        {QTextFormat::FrameHeight, MaxBox},
        {QTextFormat::FrameTopMargin, MaxSpace},
        {QTextFormat::FrameBottomMargin, MaxSpace},
        {QTextFormat::FrameLeftMargin, MaxSpace},
        {QTextFormat::FrameRightMargin, MaxSpace},
        {QTextFormat::TableColumnWidthConstraints, MaxBox},
        {QTextFormat::TableCellSpacing, MaxSpace},
        {QTextFormat::TableCellPadding, MaxSpace},
        {QTextFormat::TableCellTopPadding, MaxSpace},
        {QTextFormat::TableCellBottomPadding, MaxSpace},
        {QTextFormat::TableCellLeftPadding, MaxSpace},
        {QTextFormat::TableCellRightPadding, MaxSpace},
        {QTextFormat::TableCellTopBorder, MaxSpace},
        {QTextFormat::TableCellBottomBorder, MaxSpace},
        {QTextFormat::TableCellLeftBorder, MaxSpace},
        {QTextFormat::TableCellRightBorder, MaxSpace},
    };
    return all;
}

// Clamps into the range from -limit to limit: 1e9 with limit 400 gives 400, and -5e6 gives -400.
// Only NaN is unequal to itself, and it becomes 0.
qreal bounded(qreal value, qreal limit)
{
    // Not a number is no size at all.
    return value == value ? std::clamp(value, -limit, limit) : 0;
}

QTextLength bounded(const QTextLength &length, qreal limit)
{
    // Fixed lengths take the given limit and percentages always the range -100 to 100; a variable
    // length holds no value and is returned as it is.
    switch (length.type()) {
    case QTextLength::FixedLength:
        return QTextLength(QTextLength::FixedLength, bounded(length.rawValue(), limit));
    case QTextLength::PercentageLength:
        return QTextLength(QTextLength::PercentageLength, bounded(length.rawValue(), 100));
    case QTextLength::VariableLength:
        break;
    }
    return length;
}

QVariant bounded(const QVariant &value, qreal limit)
{
    switch (value.typeId()) {
    case QMetaType::Double:
        // Each number keeps its stored type, so when limited() compares the result with the
        // original it sees a change only if the value itself moved.
        return bounded(value.toDouble(), limit);
    case QMetaType::Int:
        // An int goes through the qreal clamp and is truncated back: BlockIndent 25 with limit 10
        // gives 10.
        return int(bounded(value.toInt(), limit));
    default:
        break;
    }
    if (value.canConvert<QTextLength>())
        return QVariant::fromValue(bounded(value.value<QTextLength>(), limit));
    // Table column width constraints come as a list of lengths, and each one is clamped on its
    // own.
    if (value.canConvert<QList<QTextLength>>()) {
        QList<QTextLength> lengths = value.value<QList<QTextLength>>();
        for (QTextLength &length : lengths)
            length = bounded(length, limit);
        return QVariant::fromValue(lengths);
    }
    // Any other type passes unchanged, so it never counts as a change.
    return value;
}

// The format with its sizes cut; none when it needs no cut.
template<typename Format>
std::optional<Format> limited(Format format)
{
    bool changed = false;
    // properties() hands back a copy of the map, so setProperty below can't disturb this
    // iteration.
    const auto properties = format.properties();
    for (auto it = properties.begin(); it != properties.end(); ++it) {
        const auto limit = limits().constFind(it.key());
        if (limit == limits().constEnd())
            continue;
        const QVariant cut = bounded(it.value(), *limit);
        // Only a value that moved is written back, so a page within bounds yields nullopt
        // everywhere and is left as parsed.
        if (cut != it.value()) {
            format.setProperty(it.key(), cut);
            changed = true;
        }
    }
    return changed ? std::optional<Format>(format) : std::nullopt;
}

void limitCells(QTextTable *table, bool &changed)
{
    // Every grid place is visited, and cellAt gives the same spanning cell for each place it
    // covers.
    for (int row = 0; row < table->rows(); ++row) {
        for (int column = 0; column < table->columns(); ++column) {
            QTextTableCell cell = table->cellAt(row, column);
            // A cell that spans several places is met at its first.
            if (cell.row() != row || cell.column() != column)
                continue;
            if (const auto format = limited(cell.format())) {
                cell.setFormat(*format);
                changed = true;
            }
        }
    }
}

// Recurses from the root frame, so nested frames and tables at any depth are reached; a table's
// own format is cut before its cells.
void limitFrames(QTextFrame *frame, bool &changed)
{
    if (const auto format = limited(frame->frameFormat())) {
        frame->setFrameFormat(*format);
        changed = true;
    }
    // The cast fails for a plain frame, which has no cells.
    if (auto *table = qobject_cast<QTextTable *>(frame))
        limitCells(table, changed);
    for (QTextFrame *child : frame->childFrames())
        limitFrames(child, changed);
}

// Several blocks can share one list: the first block cuts the list's format, and the blocks after
// it find that format already within bounds.
void limitBlock(const QTextBlock &block, bool &changed)
{
    QTextCursor cursor(block);
    if (const auto format = limited(block.blockFormat())) {
        cursor.setBlockFormat(*format);
        changed = true;
    }
    if (const auto format = limited(block.charFormat())) {
        cursor.setBlockCharFormat(*format);
        changed = true;
    }
    if (QTextList *list = block.textList()) {
        if (const auto format = limited(list->format())) {
            list->setFormat(*format);
            changed = true;
        }
    }
    // Setting a format may join fragments: first find those to change.
    struct Cut
    {
        int position;
        int length;
        QTextCharFormat format;
    };
    QList<Cut> cuts;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        if (const auto format = limited(it.fragment().charFormat()))
            cuts.append({it.fragment().position(), it.fragment().length(), *format});
    }
    // Each cut selects its fragment again by position; the positions stay valid because setting a
    // character format changes no text.
    for (const Cut &cut : cuts) {
        cursor.setPosition(cut.position);
        cursor.setPosition(cut.position + cut.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(cut.format);
        changed = true;
    }
}

} // namespace

// Frames come first, then every block from first to last; HtmlView serialises the document again
// only when this returns true.
bool limit(QTextDocument &document)
{
    bool changed = false;
    limitFrames(document.rootFrame(), changed);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        limitBlock(block, changed);
    return changed;
}

} // namespace PageSizes
