/*
 * Reads and edits an INI-style settings file of Windows-1252 bytes, keeping each line's own bytes
 * and line end so that a save changes only the lines written. The constructor splits the file into
 * Lines, each parsed once into a kind and a lowercased name. find() locates a section and key
 * among them. The read functions decode and unquote what it finds, and the write functions patch
 * or insert lines. save() joins the lines again, with the byte-order mark when the file had one.
 */
#include "ProfileFile.h"

#include "Cp1252.h"
#include "TextLines.h"

using namespace Qt::StringLiterals;

namespace {

const QByteArray LineEnd("\r\n");

// Strips one pair of matching double or single quotes around the trimmed value, so "abc" in quotes
// reads as abc. A lone quote or two differing quotes stay. The result is then cut to
// MaxValueLength.
QString unquoted(QString value)
{
    value = value.trimmed();
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'')
        && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return value.left(ProfileFile::MaxValueLength);
}

} // namespace

ProfileFile::Line ProfileFile::Line::parse(const QByteArray &text, const QByteArray &end)
{
    Line line{text, end};
    const QString decoded = Cp1252::decode(text).trimmed();
    if (decoded.startsWith(u'[')) {
        const qsizetype close = decoded.indexOf(u']');
        line.kind = Section;
        // A missing "]" takes the rest of the line as the name, so "[Sound" names the section
        // sound.
        line.name = (close < 0 ? decoded.mid(1) : decoded.mid(1, close - 1)).trimmed().toLower();
    } else if (const qsizetype equals = decoded.indexOf(u'='); equals >= 0) {
        line.kind = Key;
        line.name = decoded.left(equals).trimmed().toLower();
    }
    return line;
}

ProfileFile::ProfileFile(const QString &path)
    : m_path(path)
{
    std::optional<QByteArray> read = SafeFile::read(path);
    // A file that cannot be read leaves no lines and m_exists unset, and writes then build the
    // file from nothing.
    if (!read)
        return;
    m_exists = true;
    QByteArray &bytes = *read;
    m_byteOrderMark = TextLines::skipByteOrderMark(bytes);
    // CR, LF and CR LF all end a line; each line keeps its own end.
    for (QByteArrayView line : TextLines::linesWithEnds(bytes)) {
        const QByteArrayView text = TextLines::withoutEnd(line);
        m_lines.append(Line::parse(text.toByteArray(), line.sliced(text.size()).toByteArray()));
    }
}

// A line that is followed by an added one ends with CR LF, so that the
// added line stands on a line of its own for every reader.
void ProfileFile::endLine(qsizetype index)
{
    // A bare CR end is replaced too, as is the end of a last line that had none.
    if (!m_lines[index].end.endsWith('\n'))
        m_lines[index].end = LineEnd;
}

ProfileFile::Position ProfileFile::find(const QString &section, const QString &key) const
{
    const QString sectionName = section.toLower();
    const QString keyName = key.toLower();
    Position position;
    bool inSection = false;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const Line &line = m_lines[i];
        if (line.kind == Line::Section) {
            // The scan stops at the next section header after the wanted one, so only the first
            // section of a name is searched. A later section with the same name is ignored.
            if (inSection)
                break;
            inSection = line.name == sectionName;
            if (inSection)
                position.sectionLine = position.lastLine = i;
            continue;
        }
        // Blank lines do not move lastLine, so an added key goes after the section's last
        // non-blank line, before the blank lines that part it from the next section.
        if (!inSection || line.text.trimmed().isEmpty())
            continue;
        position.lastLine = i;
        // Only the first of duplicate keys counts, for reading and for writing.
        if (position.keyLine < 0 && line.kind == Line::Key && line.name == keyName)
            position.keyLine = i;
    }
    return position;
}

std::optional<QString> ProfileFile::value(const QString &section, const QString &key) const
{
    const Position position = find(section, key);
    if (position.keyLine < 0)
        return std::nullopt;
    const QString line = Cp1252::decode(m_lines[position.keyLine].text);
    // Everything after the first "=" is the value, so "path=a=b" reads as "a=b".
    return unquoted(line.mid(line.indexOf(u'=') + 1));
}

QString ProfileFile::readString(const QString &section, const QString &key,
                                const QString &defaultValue) const
{
    const auto text = value(section, key);
    // A present but empty value falls back to the default, as a missing one does.
    return text && !text->isEmpty() ? *text : defaultValue;
}

int ProfileFile::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    const auto text = value(section, key);
    if (!text)
        return defaultValue;
    // A value that does not parse also gives the default.
    return parseInteger(*text).value_or(defaultValue);
}

bool ProfileFile::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    // Any nonzero integer reads as true.
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

bool ProfileFile::writeString(const QString &section, const QString &key, const QString &value)
{
    bool encoded = false;
    const QByteArray bytes = Cp1252::encode(value, &encoded);
    // A value with characters outside Windows-1252 leaves the file unchanged.
    if (!encoded)
        return false;
    const Position position = find(section, key);
    if (position.keyLine >= 0) {
        Line &line = m_lines[position.keyLine];
        // Keeps the key's own spelling and spacing before "=", and drops any quotes the old value
        // had.
        line.text = line.text.left(line.text.indexOf('=') + 1) + bytes;
        return true;
    }
    const Line entry = Line::parse(Cp1252::encode(key) + '=' + bytes, LineEnd);
    if (position.sectionLine >= 0) {
        // The line before the inserted key gets a CR LF end if it lacked one.
        endLine(position.lastLine);
        m_lines.insert(position.lastLine + 1, entry);
        return true;
    }
    // With no such section, a new one is appended at the end of the file with the key under it.
    if (!m_lines.isEmpty())
        endLine(m_lines.size() - 1);
    m_lines.append(Line::parse('[' + Cp1252::encode(section) + ']', LineEnd));
    m_lines.append(entry);
    return true;
}

void ProfileFile::writeInteger(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

void ProfileFile::writeBool(const QString &section, const QString &key, bool value)
{
    writeString(section, key, value ? u"1"_s : u"0"_s);
}

SafeFile::Result ProfileFile::save() const
{
    QByteArray bytes = m_byteOrderMark ? TextLines::ByteOrderMark : QByteArray();
    for (const Line &line : m_lines)
        bytes += line.text + line.end;
    return SafeFile::write(m_path, bytes);
}

std::optional<int> ProfileFile::parseInteger(const QString &text)
{
    QStringView digits = QStringView(text).trimmed();
    bool negative = false;
    if (digits.startsWith(u'-') || digits.startsWith(u'+')) {
        negative = digits.front() == u'-';
        digits = digits.mid(1);
    }
    int base = 10;
    // "$FF" and "0xFF" both select hexadecimal.
    if (digits.startsWith(u'$')) {
        base = 16;
        digits = digits.mid(1);
    } else if (digits.startsWith(u"0x") || digits.startsWith(u"0X")) {
        base = 16;
        digits = digits.mid(2);
    }
    // A second sign, as in "--5" or "-$-5", is refused.
    if (digits.isEmpty() || digits.front() == u'+' || digits.front() == u'-')
        return std::nullopt;

    bool ok = false;
    qint64 number = 0;
    if (base == 16) {
        // Eight hexadecimal digits fill the 32 bits, as colours are written.
        const quint64 bits = digits.size() <= 8 ? digits.toULongLong(&ok, 16) : 0;
        // The bits wrap into qint32, so "$FFFFFFFF" reads as -1, and "-$1" also reads as -1. More
        // than eight digits fail.
        number = qint32(quint32(bits));
    } else {
        number = digits.toLongLong(&ok, 10);
        // The bound allows one more for a negative number, so "-2147483648" fits while
        // "2147483648" does not.
        ok = ok && number <= qint64(std::numeric_limits<qint32>::max()) + (negative ? 1 : 0);
    }
    if (!ok)
        return std::nullopt;
    return int(negative ? -number : number);
}
