#pragma once

#include <QFrame>

class QComboBox;
class QFileSystemModel;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeView;
class SoundPlayer;
class TMediaPlayer;

// The sound set editor's file browser: a folder tree, the sound files of the
// chosen folder and a player that previews the selected one. It tells the
// file the pupil uses, and that the pupil cancels, by its signals.
class SoundFileBrowser : public QFrame
{
    Q_OBJECT

public:
    // The texts of the controls, in the interface language.
    struct Captions
    {
        QString folders; // the folder tree, for screen readers
        QString files;
        QString use;
        QString cancel;
        QString play;
        QString stop;
    };

    // The preview plays with the player that sounds every event.
    SoundFileBrowser(SoundPlayer &preview, const QSize &size, QWidget *parent);

    void setCaptions(const Captions &captions);
    // The title above the browser: what the chosen file is for.
    void setTitle(const QString &title);

    // Shows the folder and its sound files, the first one selected.
    void DirectoryListBox1Change(const QString &folder);
    void FileListBox1Change();
    void FileListBox1DblClick();
    void BitBtn4Click();
    void BitBtn3Click();

    // The first file of the folder shown is selected, as when it was opened.
    void selectFirstFile();
    void stopPreview();

signals:
    void fileChosen(const QString &path);
    void cancelled();
    // A button of the preview was pressed: other players are to close.
    void previewPressed();

private:
    QGroupBox *GroupBox3;
    QComboBox *DriveComboBox1;
    QLabel *Label1;
    QTreeView *DirectoryListBox1;
    QLabel *Label7;
    QListWidget *FileListBox1;
    TMediaPlayer *MP2;
    QPushButton *BitBtn4;
    QPushButton *BitBtn3;

    void watchFolders();
    // The file selected in the browser, empty when none is.
    QString selectedFile() const;

    QFileSystemModel *m_folders;
};
