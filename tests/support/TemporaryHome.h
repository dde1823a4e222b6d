#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// While it lives, the user's home is a fresh temporary folder and the data
// folders are the usual ones under it, so that nothing reaches the real
// user's files; the environment comes back at the end.
class TemporaryHome
{
public:
    TemporaryHome();
    ~TemporaryHome();

    TemporaryHome(const TemporaryHome &) = delete;
    TemporaryHome &operator=(const TemporaryHome &) = delete;

    QString path() const { return m_dir.path(); }
    // The user's data folder of the program, as the program makes it.
    QString dataFolder() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_home;
    QByteArray m_dataHome;
};
