/*
 * Splits text files into lines and writes them back, as Windows-1252 bytes with CR LF after every
 * line.
 */
#include "TextLines.h"

#include "Cp1252.h"

namespace TextLines {

bool skipByteOrderMark(QByteArray &bytes)
{
    if (!bytes.startsWith(ByteOrderMark))
        return false;
    bytes.remove(0, ByteOrderMark.size());
    return true;
}

QStringList split(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines << text.mid(start, i - start);
        // A CR followed by LF ends one line, not two: "a\r\n\nb\n" gives "a", "" and "b", with no
        // empty line after the last end.
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines << text.mid(start);
    return lines;
}

QList<QByteArrayView> linesWithEnds(QByteArrayView bytes)
{
    QList<QByteArrayView> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype next = start;
        while (next < bytes.size() && bytes[next] != '\r' && bytes[next] != '\n')
            ++next;
        // CR then LF is one end, but LF then CR is two: "a\n\rb" gives "a\n", "\r" and "b".
        if (next < bytes.size() && bytes[next] == '\r')
            ++next;
        if (next < bytes.size() && bytes[next] == '\n')
            ++next;
        lines << bytes.sliced(start, next - start);
        start = next;
    }
    return lines;
}

QByteArrayView withoutEnd(QByteArrayView line)
{
    if (line.endsWith("\r\n"))
        return line.chopped(2);
    return line.endsWith('\n') || line.endsWith('\r') ? line.chopped(1) : line;
}

std::optional<QStringList> read(const QString &path)
{
    std::optional<QByteArray> bytes = SafeFile::read(path);
    if (!bytes)
        return std::nullopt;
    skipByteOrderMark(*bytes);
    return split(Cp1252::decode(*bytes));
}

SafeFile::Result write(const QString &path, const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bool encoded = false;
        bytes += Cp1252::encode(line, &encoded) + "\r\n";
        // The first line that can't be encoded stops the write before SafeFile::write runs, so the
        // file on disk is not touched.
        if (!encoded)
            return SafeFile::Result::CannotWrite;
    }
    return SafeFile::write(path, bytes);
}

} // namespace TextLines
