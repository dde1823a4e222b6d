// The folders of src/ are layers: a file includes headers of its own folder
// by their plain names and headers of lower folders by their qualified names
// ("files/SafeFile.h"), never a header of its own layer's peers above it.
// The order of the layers is the build's (NUMERILLO_LAYERS).

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_Layers : public QObject
{
    Q_OBJECT

private slots:
    void includesLookDown();
    void everyFolderIsALayer();

private:
    static QStringList layers() { return QString::fromLatin1(NUMERILLO_LAYERS).split(u' '); }
    static QString sourceDir() { return QString::fromLatin1(NUMERILLO_SOURCE_DIR) + u"/src"_s; }
};

void tst_Layers::includesLookDown()
{
    static const QRegularExpression include(uR"re(^\s*#\s*include\s+"([^"]+)")re"_s);
    const QStringList order = layers();
    QStringList faults;
    QDirIterator files(sourceDir(), {u"*.h"_s, u"*.cpp"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo file(files.next());
        const QString folder = file.dir().dirName();
        const QString shown = folder + u'/' + file.fileName();
        QFile source(file.filePath());
        QVERIFY2(source.open(QIODevice::ReadOnly), qPrintable(shown));
        int lineNumber = 0;
        while (!source.atEnd()) {
            const QString line = QString::fromUtf8(source.readLine());
            ++lineNumber;
            const auto match = include.match(line);
            if (!match.hasMatch())
                continue;
            const QString header = match.captured(1);
            const QString where = u"src/%1:%2: includes \"%3\""_s.arg(shown).arg(lineNumber).arg(header);
            const qsizetype slash = header.indexOf(u'/');
            if (slash < 0) {
                // A plain name is a header of the same folder, or one the build makes.
                if (QFileInfo::exists(sourceDir() + u"/%1/%2"_s.arg(folder, header)))
                    continue;
                bool elsewhere = false;
                for (const QString &layer : order)
                    elsewhere = elsewhere || QFileInfo::exists(sourceDir() + u"/%1/%2"_s.arg(layer, header));
                if (elsewhere)
                    faults << where + u", a header of another folder without its folder's name"_s;
                continue;
            }
            const QString target = header.left(slash);
            if (target == folder)
                faults << where + u", its own folder's header: write it plain"_s;
            else if (!order.contains(target))
                faults << where + u", from a folder that is not a layer"_s;
            else if (order.indexOf(target) > order.indexOf(folder))
                faults << where + u", from the layer %1 above %2"_s.arg(target, folder);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void tst_Layers::everyFolderIsALayer()
{
    const QStringList folders = QDir(sourceDir()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &folder : folders)
        QVERIFY2(layers().contains(folder), qPrintable(u"src/%1 is not in NUMERILLO_LAYERS"_s.arg(folder)));
}

QTEST_GUILESS_MAIN(tst_Layers)
#include "tst_Layers.moc"
