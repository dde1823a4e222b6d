#pragma once

#include <QString>
#include <QStringList>

// Where the worksheet command line may write its PDF file: a new file or a
// PDF file; another file only when the user says so (--force), and never one
// of the program's own files; never through a link that leads out of the
// folder asked for.
namespace PdfTarget {

struct Checked
{
    QString path;    // the file to write: the one asked for, or where its link leads
    QString refusal; // why nothing is written; empty when the file may be written
};

// ownFolders: the program's folder and the folders of its data files.
Checked check(const QString &asked, const QStringList &ownFolders, bool force);

} // namespace PdfTarget
