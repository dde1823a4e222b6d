// Where the program finds its modules: beside it in a program folder, in
// the private library folder once installed.

#include "AppDirFixture.h"
#include "files/ProgramModule.h"

#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Checks where ProgramModule::path looks for a module, given the program's folder and a module
// name.
class tst_ProgramModule : public QObject
{
    Q_OBJECT

private slots:
    void foundWhereItLies_data();
    void foundWhereItLies();
};

// Each row lists module files to create under the fixture root and the path expected back, which
// lacks the ".so" suffix.
void tst_ProgramModule::foundWhereItLies_data()
{
    QTest::addColumn<QStringList>("modules");
    QTest::addColumn<QString>("expected");
    // The build-set macro is pasted into the literal, so the installed location follows the build
    // configuration.
    const QString installed = u"usr/bin/" NUMERILLO_MODULE_DIR_FROM_BIN "/numerillo-audio"_s;
    QTest::newRow("beside the program, as in a build folder")
        << QStringList{u"usr/bin/numerillo-audio.so"_s} << u"usr/bin/numerillo-audio"_s;
    QTest::newRow("in the installed library folder")
        << QStringList{installed + u".so"_s} << installed;
    // When both copies exist, the one beside the program is preferred.
    QTest::newRow("beside the program first")
        << QStringList{installed + u".so"_s, u"usr/bin/numerillo-audio.so"_s} << u"usr/bin/numerillo-audio"_s;
    QTest::newRow("only a module of another name") << QStringList{u"usr/bin/numerillo-print.so"_s}
                                                   << u"usr/bin/numerillo-audio"_s;
    // When the module is found nowhere, the path beside the program is returned anyway.
    QTest::newRow("nowhere: named beside the program") << QStringList{} << u"usr/bin/numerillo-audio"_s;
}

void tst_ProgramModule::foundWhereItLies()
{
    QFETCH(QStringList, modules);
    QFETCH(QString, expected);
    AppDirFixture root;
    QVERIFY(QDir().mkpath(root.path(u"usr/bin"_s)));
    for (const QString &module : modules)
        root.write(module, "\x7f" "ELF");
    // Both sides pass through cleanPath, so a relative part in the installed path compares equal.
    QCOMPARE(ProgramModule::path(root.path(u"usr/bin"_s), u"numerillo-audio"_s),
             QDir::cleanPath(root.path(expected)));
}

QTEST_GUILESS_MAIN(tst_ProgramModule)
#include "tst_ProgramModule.moc"
