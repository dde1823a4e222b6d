/*
 * Sends every message, question and beep either to the handler installed by setHandler or to Qt's
 * standard boxes over the active window, titled with the program name. Message texts come from the
 * language file last given to useLanguageFile, with English per missing key. File failures and
 * problems are turned into those messages with their paths in the system's own spelling.
 */
#include "Messages.h"

#include "lang/CaptionTexts.h"
#include "lang/MessageTexts.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>

using namespace Qt::StringLiterals;

namespace {

Messages::Handler &handler()
{
    // Empty until setHandler, so the real boxes are shown by default.
    static Messages::Handler current;
    return current;
}

QString title()
{
    return u"Numerillo"_s;
}

CaptionTexts &texts()
{
    // Empty until useLanguageFile is called, so until then every message is the English one.
    static CaptionTexts current;
    return current;
}

} // namespace

namespace Messages {

void show(const QString &text)
{
    if (handler()) {
        handler()(Kind::Information, text);
        return;
    }
    QMessageBox::information(QApplication::activeWindow(), title(), text);
}

bool ask(const QString &text)
{
    // The handler's return value is the answer to the question.
    if (handler())
        return handler()(Kind::Question, text);
    // Only the Yes button gives true; any other way of closing the box gives false.
    return QMessageBox::question(QApplication::activeWindow(), title(), text,
                                 QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

void showFailure(SafeFile::Result result, const QString &path)
{
    // A successful write shows nothing, so callers may pass every result through here.
    if (result != SafeFile::Result::Written)
        show(Messages::failureText(result, path));
}

void useLanguageFile(const QString &path)
{
    texts() = CaptionTexts::load(path, QString::fromUtf16(MessageTexts::Section));
}

QString text(const QString &key, const QString &named)
{
    QString message = texts().text(key);
    // A key missing from the language file, or an empty translation, falls back to the built-in
    // English text.
    if (message.isEmpty())
        message = MessageTexts::english(key);
    // Every "%s" is replaced; with the default empty name the placeholder simply disappears.
    return message.replace(u"%s"_s, named);
}

QString failureText(SafeFile::Result result, const QString &path)
{
    const QString native = QDir::toNativeSeparators(path);
    switch (result) {
    // Written has no message and falls through to the empty string.
    case SafeFile::Result::Written:
        break;
    case SafeFile::Result::CannotCreate:
        return text(u"vCannotCreateFileMsg"_s, native);
    case SafeFile::Result::CannotWrite:
        return text(u"vUnableToWriteMsg"_s, native);
    }
    return {};
}

void showCannotOpen(const QString &path)
{
    show(cannotOpenText(path));
}

QString problemText(const FileProblem &problem)
{
    switch (problem.kind) {
    // CannotOpen leaves the switch and is handled after it, together with any value the switch
    // does not list.
    case FileProblem::Kind::CannotOpen:
        break;
    case FileProblem::Kind::CannotCreate:
        return failureText(SafeFile::Result::CannotCreate, problem.path);
    case FileProblem::Kind::CannotWrite:
        return failureText(SafeFile::Result::CannotWrite, problem.path);
    case FileProblem::Kind::CannotDelete:
        return text(u"vCannotDeleteFileMsg"_s, QDir::toNativeSeparators(problem.path));
    }
    return cannotOpenText(problem.path);
}

void showProblems(const FileProblems &problems)
{
    for (const FileProblem &problem : problems)
        show(problemText(problem));
}

QString cannotOpenText(const QString &path)
{
    return text(u"vCannotOpenFileMsg"_s, QDir::toNativeSeparators(path));
}

void beep()
{
    if (handler()) {
        // The handler gets an empty text, and its return value is ignored.
        handler()(Kind::Beep, QString());
        return;
    }
    QApplication::beep();
}

void setHandler(Handler newHandler)
{
    handler() = std::move(newHandler);
}

} // namespace Messages
