#include "DeliveredText.h"

#include "Cp1252.h"

#include <QFileInfo>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace {

QString codePoint(char32_t c) { return u"U+%1"_s.arg(uint(c), 4, 16, QLatin1Char('0')).toUpper(); }

// A control character has no place in a text, and a CR would end a line twice.
QString faultOf(char32_t c)
{
    if (c == U'\r')
        return u"carriage return: keep LF line ends"_s;
    if (c != U'\t' && QChar::category(c) == QChar::Other_Control)
        return u"control character "_s + codePoint(c);
    const QString text = QString::fromUcs4(&c, 1);
    bool encodable = false;
    Cp1252::encode(text, &encodable);
    return encodable ? QString() : u"\"%1\" (%2) is not in Windows-1252"_s.arg(text, codePoint(c));
}

} // namespace

namespace DeliveredText {

bool isText(const QString &fileName)
{
    static const QStringList textSuffixes = {u"txt"_s, u"lng"_s, u"ini"_s, u"html"_s};
    return textSuffixes.contains(QFileInfo(fileName).suffix(), Qt::CaseInsensitive);
}

Encoded fromSource(QByteArrayView utf8)
{
    Encoded result;
    // A byte of a line end is never part of a longer UTF-8 sequence.
    const QList<QByteArray> lines = utf8.toByteArray().split('\n');
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const auto fail = [&](const QString &fault, qsizetype column) {
            return Encoded{{}, fault, int(index + 1), int(column + 1)};
        };
        // The decoder would drop it unseen.
        if (lines[index].startsWith("\xEF\xBB\xBF"))
            return fail(u"byte-order mark: save the file as UTF-8 without one"_s, 0);
        QStringDecoder decoder(QStringConverter::Utf8);
        const QString line = decoder(lines[index]);
        if (decoder.hasError())
            return fail(u"not UTF-8: save the file as UTF-8"_s, 0);
        const QList<uint> characters = line.toUcs4();
        for (qsizetype column = 0; column < characters.size(); ++column) {
            if (const QString fault = faultOf(characters[column]); !fault.isEmpty())
                return fail(fault, column);
        }
        if (index > 0)
            result.bytes += "\r\n";
        result.bytes += Cp1252::encode(line);
    }
    return result;
}

} // namespace DeliveredText
