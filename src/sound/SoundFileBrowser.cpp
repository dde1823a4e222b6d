/*
 * Builds the sound set editor's file browser at fixed positions and wires its controls. Clicking a
 * folder fills the file list with that folder's .wav and .mp3 files. The selected item's path
 * feeds the preview player's FileName and enables the use button. The use and cancel buttons end
 * in the fileChosen and cancelled signals. The folder model is attached to the tree only when a
 * folder is first shown, not in the constructor.
 */
#include "SoundFileBrowser.h"

#include "TMediaPlayer.h"
#include "components/ControlNames.h"
#include "components/NamedChild.h"

#include <QComboBox>
#include <QDir>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>

using namespace Qt::StringLiterals;

namespace {

bool isSoundFile(const QFileInfo &file)
{
    // The suffix is compared in lower case, so Sound.WAV is listed too; other formats never reach
    // the list.
    const QString suffix = file.suffix().toLower();
    return suffix == u"wav"_s || suffix == u"mp3"_s;
}

} // namespace

SoundFileBrowser::SoundFileBrowser(SoundPlayer &preview, const QSize &size, QWidget *parent)
    : QFrame(parent)
    , GroupBox3(makeNamed<QGroupBox>(this, u"GroupBox3"_s))
    , DriveComboBox1(makeNamed<QComboBox>(GroupBox3, u"DriveComboBox1"_s))
    , Label1(makeNamed<QLabel>(GroupBox3, u"Label1"_s))
    , DirectoryListBox1(makeNamed<QTreeView>(GroupBox3, u"DirectoryListBox1"_s))
    , Label7(makeNamed<QLabel>(GroupBox3, u"Label7"_s))
    , FileListBox1(makeNamed<QListWidget>(GroupBox3, u"FileListBox1"_s))
    , MP2(named(new TMediaPlayer(preview, GroupBox3), u"MP2"_s))
    , BitBtn4(makeNamed<QPushButton>(GroupBox3, u"BitBtn4"_s))
    , BitBtn3(makeNamed<QPushButton>(GroupBox3, u"BitBtn3"_s))
    , m_folders(new QFileSystemModel(this))
{
    setObjectName(u"Panel1"_s);
    resize(size);
    // The group box sits 6 pixels down and is 6 narrower and 12 shorter than the frame; controls
    // inside keep 8 pixels on each side, hence the 16 taken from the width.
    GroupBox3->setGeometry(0, 6, size.width() - 6, size.height() - 12);
    const int width = GroupBox3->width() - 16;

    // Folders take the place of drives: there is one root.
    DriveComboBox1->setGeometry(8, 22, width, 24);
    Label1->setGeometry(8, 48, width, 30);
    Label1->setWordWrap(true);
    QFont small = Label1->font();
    // Shrunk to 85% so that a long path, wrapped, fits more of itself into the label's 30 pixels.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    Label1->setFont(small);

    DirectoryListBox1->header()->hide();
    DirectoryListBox1->setGeometry(8, 80, width, 118);

    Label7->setGeometry(8, 200, width, 18);
    FileListBox1->setGeometry(8, 218, width, 72);
    MP2->move(8, 294);
    // The buttons split the width: with width 200 each is 98 wide, at x 8 and 110, leaving a
    // 4-pixel gap and ending at 208, as the list does.
    BitBtn4->setGeometry(8, 322, width / 2 - 2, 28);
    BitBtn3->setGeometry(width / 2 + 10, 322, width / 2 - 2, 28);

    // Folders load in the background: keep the current one in sight.
    connect(m_folders, &QFileSystemModel::directoryLoaded, this, [this](const QString &loaded) {
        // Rows loaded in the background can push the current folder out of view; when it lies
        // under the folder just loaded, it is centred again.
        const QModelIndex current = DirectoryListBox1->currentIndex();
        if (m_folders->filePath(current).startsWith(loaded))
            DirectoryListBox1->scrollTo(current, QAbstractItemView::PositionAtCenter);
    });
    // Only a click on a folder refills the file list; moving the current folder by keyboard does
    // not.
    connect(DirectoryListBox1, &QTreeView::clicked, this,
            [this](const QModelIndex &index) { DirectoryListBox1Change(m_folders->filePath(index)); });
    connect(FileListBox1, &QListWidget::currentRowChanged, this, &SoundFileBrowser::FileListBox1Change);
    connect(FileListBox1, &QListWidget::itemDoubleClicked, this, &SoundFileBrowser::FileListBox1DblClick);
    connect(BitBtn4, &QPushButton::clicked, this, &SoundFileBrowser::BitBtn4Click);
    connect(BitBtn3, &QPushButton::clicked, this, &SoundFileBrowser::BitBtn3Click);
    connect(MP2, &TMediaPlayer::buttonPressed, this, &SoundFileBrowser::previewPressed);
}

void SoundFileBrowser::setCaptions(const Captions &captions)
{
    ControlNames::name(DirectoryListBox1, captions.folders);
    ControlNames::name(FileListBox1, captions.files);
    MP2->setButtonNames(captions.play, captions.stop);
    Label7->setText(captions.files);
    BitBtn4->setText(captions.use);
    BitBtn3->setText(captions.cancel);
}

void SoundFileBrowser::setTitle(const QString &title)
{
    GroupBox3->setTitle(title);
}

void SoundFileBrowser::stopPreview()
{
    MP2->player.close();
}

QString SoundFileBrowser::selectedFile() const
{
    const QListWidgetItem *item = FileListBox1->currentItem();
    // Each item keeps its full path under Qt::UserRole; its visible text is only the file name.
    return item ? item->data(Qt::UserRole).toString() : QString();
}

void SoundFileBrowser::selectFirstFile()
{
    // With an empty folder no row becomes current, so FileName becomes empty, the preview is
    // hidden and the use button disabled.
    const bool any = FileListBox1->count() > 0;
    if (any)
        FileListBox1->setCurrentRow(0);
    MP2->player.FileName = selectedFile();
    MP2->setVisible(any);
    BitBtn4->setEnabled(any);
}

// The folder tree starts watching the disk only when the browser is first
// used, so that start-up does not wait for it.
void SoundFileBrowser::watchFolders()
{
    // The model is set on the tree once; later calls return here.
    if (DirectoryListBox1->model() == m_folders)
        return;
    DriveComboBox1->addItem(QFileIconProvider().icon(QFileIconProvider::Drive), QDir::rootPath());
    // The tree lists only folders and drives; the files of the chosen folder appear in the list
    // below it.
    m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_folders->setRootPath(QDir::rootPath());
    DirectoryListBox1->setModel(m_folders);
    DirectoryListBox1->setRootIndex(m_folders->index(QDir::rootPath()));
    // Columns after the name (size, type, date) are hidden, leaving a tree of names.
    for (int column = 1; column < m_folders->columnCount(); ++column)
        DirectoryListBox1->hideColumn(column);
}

void SoundFileBrowser::DirectoryListBox1Change(const QString &folder)
{
    // The model must be on the tree before one of its indexes can be made current there.
    watchFolders();
    Label1->setText(QDir::toNativeSeparators(folder));
    const QModelIndex index = m_folders->index(folder);
    DirectoryListBox1->setCurrentIndex(index);
    DirectoryListBox1->expand(index);
    DirectoryListBox1->scrollTo(index, QAbstractItemView::PositionAtCenter);

    // Signals stay blocked while the list is rebuilt, so clearing and adding rows does not call
    // FileListBox1Change for each; selectFirstFile sets the preview and the button afterwards.
    FileListBox1->blockSignals(true);
    FileListBox1->clear();
    const QFileIconProvider icons;
    // Files are sorted by name ignoring case; the sound filter is applied in the loop rather than
    // by name filters.
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &file : entries) {
        if (!isSoundFile(file))
            continue;
        auto *item = new QListWidgetItem(icons.icon(file), file.fileName(), FileListBox1);
        item->setData(Qt::UserRole, file.absoluteFilePath());
    }
    FileListBox1->blockSignals(false);
    selectFirstFile();
    repaint();
}

void SoundFileBrowser::FileListBox1Change()
{
    MP2->player.FileName = selectedFile();
    // The use button is enabled only when the current row holds a path.
    BitBtn4->setEnabled(!selectedFile().isEmpty());
}

void SoundFileBrowser::FileListBox1DblClick()
{
    MP2->PlayButton->setFocus();
    MP2->PlayClick();
}

void SoundFileBrowser::BitBtn4Click()
{
    const QString file = selectedFile();
    // A click with no file selected emits nothing.
    if (!file.isEmpty())
        emit fileChosen(file);
}

void SoundFileBrowser::BitBtn3Click()
{
    emit cancelled();
}
