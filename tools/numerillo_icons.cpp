// Writes the program's icon into an icon theme folder laid out as the
// freedesktop "hicolor" theme, for a desktop's application menu:
//   numerillo-icons FOLDER
// makes FOLDER/<N>x<N>/apps/numerillo.png for N = 48, 64, 128 and
// FOLDER/scalable/apps/numerillo.svg;
//   numerillo-icons --logo FILE
// writes the logo of the help pages, as the windows draw it, into a PNG file.
#include "components/Artwork.h"
#include "files/SafeFile.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// The size of the logo at the top of the help pages.
const QSize HelpLogo(200, 56);

QByteArray png(const QPixmap &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

bool writeFile(const QString &file, const QByteArray &bytes)
{
    const SafeFile::Result result = SafeFile::write(file, bytes);
    if (result == SafeFile::Result::Written)
        return true;
    std::fprintf(stderr, "numerillo-icons: cannot %s %s\n",
                 result == SafeFile::Result::CannotCreate ? "create" : "write to", qPrintable(file));
    return false;
}

// Writes THEME/SIZE/apps/numerillo.SUFFIX, making its folders.
bool writeIcon(const QString &theme, const QString &size, const QString &suffix,
               const QByteArray &bytes)
{
    const QString dir = theme + u'/' + size + u"/apps"_s;
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "numerillo-icons: cannot make the folder %s\n", qPrintable(dir));
        return false;
    }
    return writeFile(dir + u"/numerillo."_s + suffix, bytes);
}

} // namespace

int main(int argc, char *argv[])
{
    // Drawing needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() == 2 && arguments[0] == u"--logo"_s)
        return writeFile(arguments[1], png(Artwork::logo(HelpLogo))) ? 0 : 1;
    if (arguments.size() != 1 || arguments[0].startsWith(u'-')) {
        std::fprintf(stderr, "usage: numerillo-icons FOLDER\n       numerillo-icons --logo FILE\n");
        return 2;
    }
    const QString folder = arguments[0];
    bool written = writeIcon(folder, u"scalable"_s, u"svg"_s, Artwork::iconSvg());
    for (int size : {48, 64, 128})
        written = writeIcon(folder, u"%1x%1"_s.arg(size), u"png"_s, png(Artwork::icon(size))) && written;
    return written ? 0 : 1;
}
