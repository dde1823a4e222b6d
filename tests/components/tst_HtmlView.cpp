/*
 * Tests that HtmlView shows a page kept in a program folder's sys/ subfolder, refuses to read
 * anything outside that folder, and cuts sizes in the page that would blow up the layout. Each
 * test builds a PageRun, which writes the page and its pictures through AppDirFixture, moves the
 * current folder to the one above the program folder and shows the view. The test then opens the
 * page and checks the grabbed viewport's pixels, the plain text or the document size. Red pictures
 * mark what must never show and the blue one what must. PageRun's destructor puts the current
 * folder back, so each test starts from the application's folder.
 */
#include "AppDirFixture.h"
#include "components/HtmlView.h"
#include "components/PageSizes.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QtTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Encodes a 40 by 30 picture filled with one colour as PNG bytes, so a single pixel of that colour
// in the grabbed view proves the picture was drawn.
QByteArray png(const QColor &colour)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    // The buffer writes straight into bytes, which is then returned with the encoded picture.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Whether any pixel of the view's page has the colour.
bool shows(HtmlView &view, const QColor &colour)
{
    // Converting to RGB32 compares every grabbed pixel in the same format the pictures were made
    // in, whatever format the grab comes back in.
    const QImage shot = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (shot.pixelColor(x, y) == colour)
                return true;
        }
    }
    // Reached only after the whole grab was scanned with no pixel of the colour.
    return false;
}

// A program folder whose sys/ holds the page, with a blue picture inside
// sys/ and red ones outside it: beside the program, in the folder above and
// in the current folder.
class PageRun
{
public:
    explicit PageRun(const QByteArray &page)
        : dir(u"program"_s)
    {
        // A copy is taken because replace changes the array in place and page is const.
        dir.write(u"sys/page.html"_s, QByteArray(page)
                                          .replace("%RED%", redOutside().toUtf8())
                                          .replace("%SYS%", QFile::encodeName(dir.path(u"sys"_s))));
        dir.write(u"sys/help/blue.png"_s, png(Qt::blue));
        for (const QString &red : {u"red.png"_s, u"../red.png"_s})
            dir.write(red, png(Qt::red));
        // The folder above holds red.png, so a relative name that is missing from sys/ would find
        // a red picture if it were resolved against the current folder.
        QDir::setCurrent(dir.path(u".."_s));
        // A fixed size gives every grab the same area, and the view must be shown before its
        // viewport can be grabbed.
        view.resize(400, 300);
        view.show();
    }

    // Undoes the constructor's change of the current folder, so later tests resolve relative names
    // as usual.
    ~PageRun() { QDir::setCurrent(QCoreApplication::applicationDirPath()); }

    // Used both for %RED% in pages and as the target of the link row.
    QString redOutside() const { return QFileInfo(dir.path(u"../red.png"_s)).absoluteFilePath(); }
    bool open() { return view.open(dir.path(u"sys/page.html"_s)); }

    // Declared before view, so the folder and its files exist when the view is built, and the view
    // is destroyed first.
    AppDirFixture dir;
    HtmlView view;
};

} // namespace

class tst_HtmlView : public QObject
{
    Q_OBJECT

private slots:
    void picturesInsideTheFolderShow();
    void resourcesOutsideTheFolderAreNeverRead_data();
    void resourcesOutsideTheFolderAreNeverRead();
    void hugeSizesAreCut_data();
    void hugeSizesAreCut();
    void pagesWithinTheLimitsAreShownAsWritten();
};

void tst_HtmlView::picturesInsideTheFolderShow()
{
    // A name relative to sys/ that stays inside it must resolve and draw the blue picture.
    PageRun run("<p>Blue:</p><img src=\"help/blue.png\">");
    QVERIFY(run.open());
    QVERIFY(shows(run.view, Qt::blue));
}

void tst_HtmlView::resourcesOutsideTheFolderAreNeverRead_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("name");   // a name made in sys/: a named pipe,
    QTest::addColumn<QString>("target"); // or a link to the target
    const QString pipe;
    // Each row names one way of reaching a resource outside sys/: an absolute path, a parent step,
    // a name only the current folder holds, a link, a background, a pipe or an endless device.
    QTest::newRow("picture by its full path") << QByteArray("<img src=\"%RED%\">") << QString() << QString();
    QTest::newRow("picture beside the program") << QByteArray("<img src=\"../red.png\">") << QString() << QString();
    QTest::newRow("picture missing, found in the current folder")
        << QByteArray("<img src=\"red.png\">") << QString() << QString();
    // The link lives inside sys/ but points outside it, so the check must look at where the file
    // really is, not at its name.
    QTest::newRow("picture through a link") << QByteArray("<img src=\"link.png\">") << u"sys/link.png"_s
                                            << u"%RED%"_s;
    QTest::newRow("background picture")
        << QByteArray("<table><tr><td background=\"../red.png\" width=\"300\" height=\"200\">x</td></tr></table>")
        << QString() << QString();
    // Pipe rows give a name but no target, so the test makes a named pipe there; the paragraph
    // after it shows the page was still laid out.
    QTest::newRow("picture that is a pipe") << QByteArray("<img src=\"pipe.png\"><p>After</p>") << u"sys/pipe.png"_s
                                            << pipe;
    QTest::newRow("style sheet that is a pipe")
        << QByteArray("<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"file://%SYS%/pipe.css\"></head><body><p>After</p></body></html>")
        << u"sys/pipe.css"_s << pipe;
    QTest::newRow("endless device") << QByteArray("<img src=\"/dev/zero\"><p>After</p>") << QString() << QString();
    // The same link to an endless device is used both as a style sheet and as a picture, so both
    // kinds of resource are checked.
    QTest::newRow("endless device through a link")
        << QByteArray("<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"zero.png\"></head>"
                      "<body><img src=\"zero.png\"><p>After</p></body></html>")
        << u"sys/zero.png"_s << u"/dev/zero"_s;
}

// Qt's document opens a file itself when the view gives it nothing: a
// picture outside the folder would show, a pipe would block for good, and
// an endless device would fill the memory.
void tst_HtmlView::resourcesOutsideTheFolderAreNeverRead()
{
    QFETCH(QByteArray, page);
    QFETCH(QString, name);
    QFETCH(QString, target);
    PageRun run(page);
    // A row with a name but no target gets a named pipe with mode 0600 in sys/; a row with both
    // gets a symbolic link whose %RED% target is first replaced with the red picture's full path.
    if (!name.isEmpty() && target.isEmpty())
        QCOMPARE(mkfifo(QFile::encodeName(run.dir.path(name)).constData(), 0600), 0);
    else if (!name.isEmpty())
        QVERIFY(QFile::link(target.replace(u"%RED%"_s, run.redOutside()), run.dir.path(name)));

    // Opening must still succeed when a resource is refused.
    QVERIFY(run.open());
    QVERIFY(!shows(run.view, Qt::red));
    // Only rows whose page carries the word After check it, proving the text after the refused
    // resource still reached the document.
    if (page.contains("After"))
        QVERIFY(run.view.toPlainText().contains(u"After"_s));
}

// Each row writes a length far above any screen in another way: as an attribute, with an exponent,
// through a character entity, in an inline style, in a style sheet, as a size, a font size or a
// margin.
void tst_HtmlView::hugeSizesAreCut_data()
{
    QTest::addColumn<QByteArray>("page");
    const QByteArray cell = "<tr><td>Cell</td></tr></table>";
    QTest::newRow("cell padding") << "<table cellpadding=\"100000000\">" + cell;
    QTest::newRow("cell spacing") << "<table cellspacing=\"100000000\">" + cell;
    QTest::newRow("spacing written with an exponent") << "<table cellspacing=\"1e8\">" + cell;
    QTest::newRow("padding written as an entity") << "<table cellpadding=\"&#49;00000000\">" + cell;
    QTest::newRow("padding of a cell's style")
        << QByteArray("<table><tr><td style=\"padding:1e8px\">Cell</td></tr></table>");
    QTest::newRow("margin of a table") << "<table style=\"margin: 100000000px\">" + cell;
    QTest::newRow("style sheet of the page")
        << "<style>table { margin-left: 9e9px } td { padding: 3e7px }</style><table>" + cell;
    QTest::newRow("height of a table") << "<table height=\"100000000\">" + cell;
    QTest::newRow("size of a picture")
        << QByteArray("<p>Cell</p><img src=\"help/blue.png\" width=\"100000000\" height=\"100000000\">");
    QTest::newRow("font size") << QByteArray("<p style=\"font-size: 20000pt\">Cell</p>");
    QTest::newRow("paragraph margin") << QByteArray("<p style=\"margin-bottom: 1e8px\">Cell</p><p>Next</p>");
}

// Each of these laid the page out for ever, or far beyond every screen.
void tst_HtmlView::hugeSizesAreCut()
{
    QFETCH(QByteArray, page);
    PageRun run(page);
    QVERIFY(run.open());
    // The cell's text must survive, so cutting the sizes never drops content.
    QVERIFY(run.view.toPlainText().contains(u"Cell"_s));
    // Both sides of the laid-out document must be positive and under three times
    // PageSizes::MaxBox; on failure the measured side is printed.
    const QSizeF size = run.view.document()->size();
    QVERIFY2(size.width() > 0 && size.width() < 3 * PageSizes::MaxBox, qPrintable(QString::number(size.width())));
    QVERIFY2(size.height() > 0 && size.height() < 3 * PageSizes::MaxBox, qPrintable(QString::number(size.height())));
}

void tst_HtmlView::pagesWithinTheLimitsAreShownAsWritten()
{
    const QByteArray page = "<table cellpadding=\"4\" width=\"100%\"><tr><td style=\"padding: 6px\">"
                            "<p style=\"font-size: 17pt; margin-top: 18px\">Title</p></td></tr></table>";
    PageRun run(page);
    QVERIFY(run.open());
    QTextDocument parsed;
    parsed.setHtml(QString::fromLatin1(page));
    // A fresh parse of this modest page makes PageSizes::limit report false, so nothing in it
    // counts as too large.
    QVERIFY(!PageSizes::limit(parsed));
    // The view hands back the page text unchanged for a name relative to sys/.
    QCOMPARE(run.view.loadResource(QTextDocument::HtmlResource, QUrl(u"page.html"_s)).toString(),
             QString::fromLatin1(page));
}

QTEST_MAIN(tst_HtmlView)
#include "tst_HtmlView.moc"
