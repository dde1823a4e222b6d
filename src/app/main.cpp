#include "BackgroundStart.h"
#include "TFStart.h"
#include "WindowSet.h"
#include "components/Artwork.h"
#include "components/ProgramStyle.h"
#include "files/ProgramModule.h"
#include "lang/LanguageCode.h"
#include "report/LoadedPrintOutput.h"
#include "report/PrintSystem.h"
#include "sound/AudioSystem.h"
#include "sound/LoadedAudioDevice.h"
#include "pupils/ProgressCommand.h"
#include "worksheets/SheetCommand.h"
#include "worksheets/SheetCommandLine.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QTextStream>

#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// The exit status of a bad argument, as for the worksheet command line.
constexpr int BadArgument = 2;

QStringList arguments(int argc, char *argv[])
{
    QStringList list;
    for (int i = 1; i < argc; ++i)
        list << QString::fromLocal8Bit(argv[i]);
    return list;
}

// The command line reports its own errors, one line each; Qt's notes on the
// environment would only be noise there.
void quietNotes(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        QTextStream(stderr) << message << u'\n';
}

// Worksheets written to a PDF file need fonts but no display and no window.
int runSheetCommand(int argc, char *argv[])
{
    qInstallMessageHandler(quietNotes);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt sees none of the arguments: an option for windows, such as
    // -platform, has no place here and is refused with the usage.
    int programOnly = 1;
    QGuiApplication application(programOnly, argv);
    application.setApplicationName(u"Numerillo"_s);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return SheetCommand::run(QCoreApplication::applicationDirPath() + u'/', arguments(argc, argv), out, err);
}

// The pupils' figures written to a CSV file need no display either.
int runProgressExport(char *argv[], const StartOptions &options)
{
    qInstallMessageHandler(quietNotes);
    int programOnly = 1;
    QCoreApplication application(programOnly, argv);
    application.setApplicationName(u"Numerillo"_s);
    QTextStream err(stderr);
    return ProgressCommand::run(QCoreApplication::applicationDirPath() + u'/', options, err);
}

} // namespace

int main(int argc, char *argv[])
{
    if (SheetCommandLine::isRequested(arguments(argc, argv)))
        return runSheetCommand(argc, argv);
    const LanguageCode::Requested language = LanguageCode::fromArguments(arguments(argc, argv));
    if (!language.error.isEmpty()) {
        QTextStream(stderr) << u"numerillo: "_s << language.error << u'\n' << SheetCommandLine::usage();
        return BadArgument;
    }
    const StartOptions::Parsed options = StartOptions::parse(arguments(argc, argv));
    if (!options.options) {
        QTextStream(stderr) << u"numerillo: "_s << options.error << u'\n';
        return BadArgument;
    }
    if (!options.options->exportFile.isEmpty())
        return runProgressExport(argv, *options.options);

#ifdef __GLIBC__
    // The font thread's heap would otherwise grow a page or two at a time, and
    // each step holds the address-space lock the main thread needs while it
    // loads libraries; growing every heap a megabyte at a time avoids that.
    mallopt(M_TOP_PAD, 1 << 20);
#endif
    // Fonts and the logo take a few milliseconds that need not hold up the
    // connection to the display and the building of the windows.
    BackgroundStart background;
    // The menus are drawn in the window; asking the desktop for a global menu
    // bar only slows the start.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication application(argc, argv);
    background.applicationStarted();
    const auto backgroundEnded = qScopeGuard([&background] { background.finish(); });
    application.setApplicationName(u"Numerillo"_s);
    application.setStyle(new ProgramStyle);
    // The title bar and the task bar show the icon of the desktop's menu.
    application.setWindowIcon(Artwork::windowIcon());
    // One face for every window: the drill window is set in Arial too.
    application.setFont(QFont(u"Arial"_s, 9));
    // The program ends only through the start window's quit steps.
    application.setQuitOnLastWindowClosed(false);

    LoadedAudioDevice audio(ProgramModule::path(QCoreApplication::applicationDirPath(), u"numerillo-audio"_s));
    AudioSystem::install(&audio);
    LoadedPrintOutput printing(ProgramModule::path(QCoreApplication::applicationDirPath(), u"numerillo-print"_s));
    PrintSystem::install(&printing);

    WindowSet windows(QCoreApplication::applicationDirPath(), *options.options);
    if (language.code) {
        const QString file = LanguageCode::languageFilePath(windows.context.place, *language.code);
        if (!QFileInfo(file).isFile()) {
            QTextStream(stderr) << u"numerillo: cannot open file %1\n"_s.arg(QDir::toNativeSeparators(file));
            return BadArgument;
        }
        windows.context.requestedLanguage = *language.code;
    }
    if (!windows.start()) {
        if (windows.FStart->unknownPupil().isEmpty())
            return 1;
        QTextStream(stderr) << u"numerillo: there is no pupil called %1\n"_s.arg(windows.FStart->unknownPupil());
        return BadArgument;
    }
    return application.exec();
}
