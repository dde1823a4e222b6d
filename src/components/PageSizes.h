#pragma once

#include <QtGlobal>

class QTextDocument;

// Keeps the sizes of a page within what a screen can show. Qt lays pages out
// in fixed-point numbers that overflow past some 33 million pixels, and a
// table whose padding or spacing overflows is laid out for ever; a page's
// sizes may come from attributes, style sheets or entities in any spelling,
// so they are cut where Qt keeps them: in the formats of the parsed page.
namespace PageSizes {

// Widths and heights of pictures, tables and frames, in pixels; a
// percentage is cut to the whole width.
inline constexpr qreal MaxBox = 4000;
// Margins, paddings, spacings, borders, indents and line heights, in pixels.
inline constexpr qreal MaxSpace = 400;
inline constexpr qreal MaxFontPoints = 100;
// Indents counted in steps, of paragraphs and lists.
inline constexpr int MaxIndentSteps = 10;

// Cuts every size of the document beyond its limit; true when one was.
bool limit(QTextDocument &document);

} // namespace PageSizes
