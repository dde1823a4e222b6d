#include "HtmlView.h"

#include "PageSizes.h"
#include "files/Cp1252.h"
#include "files/PathNames.h"
#include "files/SafeFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QStringDecoder>
#include <QTextFrame>

HtmlView::HtmlView(QWidget *parent)
    : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette page = palette();
    page.setColor(QPalette::Base, Qt::white);
    setPalette(page);
    connect(this, &QTextBrowser::anchorClicked, this, &HtmlView::linkClicked);
}

bool HtmlView::open(const QString &path)
{
    const QFileInfo page(path);
    if (!page.isFile() || !page.isReadable())
        return false;
    m_folder = page.absolutePath();
    setSource(QUrl::fromLocalFile(page.absoluteFilePath()));
    return true;
}

void HtmlView::follow(const QUrl &target)
{
    const QUrl resolved = source().resolved(target);
    if (readable(resolved))
        setSource(resolved);
}

bool HtmlView::readable(const QUrl &resolved) const
{
    return resolved.isLocalFile() && !m_folder.isEmpty()
           && PathNames::isWithin(resolved.toLocalFile(), m_folder) && QFileInfo(resolved.toLocalFile()).isFile();
}

void HtmlView::setPageMargins(const QMargins &margins)
{
    m_margins = margins;
}

namespace {

constexpr int MaxPictureMegabytes = 64;

// A page that names its encoding, or starts with a byte order mark, is read
// in it; any other page is Windows-1252 text, as every data file is.
QString decodedPage(const QByteArray &bytes)
{
    const QByteArray head = bytes.left(1024).toLower();
    const bool declared = head.contains("charset") || head.startsWith("\xef\xbb\xbf")
                          || head.startsWith("\xff\xfe") || head.startsWith("\xfe\xff");
    if (!declared)
        return Cp1252::decode(bytes);
    QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
    return decoder.isValid() ? decoder.decode(bytes) : Cp1252::decode(bytes);
}

// A picture that can't be shown is an empty one: given nothing, Qt would
// open the file the page names itself.
QImage picture(const std::optional<QByteArray> &bytes)
{
    QImage image;
    if (bytes) {
        QBuffer buffer;
        buffer.setData(*bytes);
        QImageReader reader(&buffer);
        reader.setAllocationLimit(MaxPictureMegabytes);
        image = reader.read();
    }
    if (image.isNull()) {
        image = QImage(1, 1, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
    }
    return image;
}

} // namespace

std::optional<QByteArray> HtmlView::read(const QUrl &resolved) const
{
    if (!readable(resolved))
        return std::nullopt;
    return SafeFile::readStart(resolved.toLocalFile(), MaxBytes);
}

// Every resource a page names is read here, and only here: whatever is
// refused gets a value of its kind, so that Qt never reads the file itself.
QVariant HtmlView::loadResource(int type, const QUrl &name)
{
    const QUrl resolved = source().resolved(name);
    const std::optional<QByteArray> bytes = read(resolved);
    switch (type) {
    case QTextDocument::HtmlResource:
        return bytes ? limitedPage(decodedPage(*bytes), resolved) : QString();
    case QTextDocument::StyleSheetResource:
        return bytes ? decodedPage(*bytes) : QString();
    case QTextDocument::ImageResource:
        return picture(bytes);
    default:
        return bytes.value_or(QByteArray());
    }
}

// The page is parsed once aside, without being laid out, to find its sizes
// where Qt keeps them; a page with none out of bounds is shown as it is.
QString HtmlView::limitedPage(const QString &html, const QUrl &url)
{
    QTextDocument aside(this); // its style sheets and pictures come through loadResource
    aside.setUndoRedoEnabled(false);
    aside.setBaseUrl(url);
    aside.setDefaultFont(document()->defaultFont());
    aside.setDefaultStyleSheet(document()->defaultStyleSheet());
    aside.setHtml(html);
    return PageSizes::limit(aside) ? aside.toHtml() : html;
}

// A new page starts a fresh document: it takes the margins again, and no
// history of visited pages is kept. Screen readers name the display after
// the page's title.
void HtmlView::doSetSource(const QUrl &name, QTextDocument::ResourceType type)
{
    QTextBrowser::doSetSource(name, type);
    setAccessibleName(documentTitle());
    if (!m_margins.isNull()) {
        QTextFrameFormat format = document()->rootFrame()->frameFormat();
        format.setLeftMargin(m_margins.left());
        format.setTopMargin(m_margins.top());
        format.setRightMargin(m_margins.right());
        format.setBottomMargin(m_margins.bottom());
        document()->rootFrame()->setFrameFormat(format);
    }
    clearHistory();
}
