#pragma once

#include <QString>

// Where the program reads the files it delivers and keeps the files it
// writes; the one place that decides it. Every path the program writes to
// is made by writable().
//
// The delivered files (language files, help pages, sounds, pictures and the
// first settings) lie in the program's folder, or, once installed, in an
// installed data folder such as /usr/share/numerillo. What the program
// writes stays in the program's folder while its sys/ folder is writable (a
// copy on a USB stick keeps working); otherwise in the user's data folder;
// or in the folder named when starting.
class DataPlace
{
public:
    // A program folder that keeps its own data.
    explicit DataPlace(const QString &folder = {});
    DataPlace(const QString &delivered, const QString &kept);

    // The place for the program in programFolder; namedFolder is the folder
    // given when starting, if any, which then keeps the data.
    static DataPlace decide(const QString &programFolder, const QString &namedFolder = {});

    // Where the delivered files are read: the program folder when it holds
    // a sys/ folder, else the installed data folder that holds one, else the
    // program folder all the same. Ends with "/".
    static QString deliveredFolder(const QString &programFolder);

    // The folder of the delivered files, ending with "/".
    const QString &delivered() const { return m_delivered; }
    // The folder that keeps what the program writes, ending with "/".
    const QString &kept() const { return m_kept; }
    // Whether the kept data lies apart from the delivered files.
    bool keptApart() const { return m_kept != m_delivered; }

    // A file to read, relative to the folders ("sys/en.lng"): the kept one
    // when there is one (a language of the user's own, settings written
    // before), else the delivered one; found without regard to letter case.
    QString readable(const QString &relative) const;
    // The kept file to write.
    QString writable(const QString &relative) const;

private:
    QString m_delivered;
    QString m_kept;
};
