/*
 * Asks for a save path, either through a handler set by tests or through a Qt save dialog. The
 * dialog opens in the proposed path's folder with its file name already entered.
 */
#include "FileChooser.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

FileChooser::SaveHandler &saveHandler()
{
    static FileChooser::SaveHandler current;
    return current;
}

} // namespace

namespace FileChooser {

std::optional<QString> saveFile(QWidget *parent, const QString &caption, const QString &proposedPath,
                                const QString &filter, const QString &suffix)
{
    // The handler sees only the proposed path; the caption, filter and suffix are ignored.
    if (saveHandler())
        return saveHandler()(proposedPath);
    QFileDialog dialog(parent, caption, QFileInfo(proposedPath).path(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A typed name without an extension gets this suffix, so "sheet" with "pdf" becomes
    // "sheet.pdf".
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(QFileInfo(proposedPath).fileName());
    // Cancelling, or accepting with nothing selected, both give nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

void setSaveHandler(SaveHandler handler)
{
    saveHandler() = std::move(handler);
}

} // namespace FileChooser
