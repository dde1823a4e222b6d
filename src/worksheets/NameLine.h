#pragma once

#include <QString>

class CaptionTexts;
class ReportPage;

// The line at the top of a worksheet where the pupil writes a name and the
// date, with the box for the score on a sheet of operations. The rest of the
// page moves down to make room; every page keeps clear of its bottom margin.
namespace NameLine {

inline constexpr qreal Height = 10; // millimetres
inline const QString Name = QStringLiteral("QRNameLine");
inline const QString Score = QStringLiteral("QRScore");

// "Name: ____  Date: ____" from `left`, and "____ / 72" at the right edge
// when the sheet asks that many operations.
void add(ReportPage &page, const CaptionTexts &texts, qreal left, int operations = 0);

} // namespace NameLine
