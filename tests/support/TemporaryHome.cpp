/*
 * Points HOME at a temporary folder and removes XDG_DATA_HOME for its lifetime, then puts both
 * back.
 */
#include "TemporaryHome.h"

#include <QFile>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

TemporaryHome::TemporaryHome()
    : m_home(qgetenv("HOME"))
    , m_dataHome(qgetenv("XDG_DATA_HOME"))
{
    qputenv("HOME", QFile::encodeName(m_dir.path()));
    qunsetenv("XDG_DATA_HOME");
}

TemporaryHome::~TemporaryHome()
{
    qputenv("HOME", m_home);
    // An empty saved value is restored as unset, so a variable that was set but empty comes back
    // unset.
    if (m_dataHome.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", m_dataHome);
}

QString TemporaryHome::dataFolder() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u'/';
}
