#pragma once

#include "files/FileProblem.h"
#include "files/SafeFile.h"

#include <QString>

#include <functional>

// Every message box and yes/no question of the program, and the system beep,
// go through here, so that tests can record and answer them instead of
// blocking on a dialog.
namespace Messages {

enum class Kind { Information, Question, Beep };

// Returns the answer to a question; ignored for information.
using Handler = std::function<bool(Kind kind, const QString &text)>;

void show(const QString &text);
bool ask(const QString &text);
// The message of a failed write; nothing when the file was written.
void showFailure(SafeFile::Result result, const QString &path);
// The message of a file that could not be read, and its text.
void showCannotOpen(const QString &path);
QString cannotOpenText(const QString &path);

// The messages' texts come from this language file from now on.
void useLanguageFile(const QString &path);
// A message of the language file's section Messages, "%s" replaced by what
// it names (a path in its system's spelling, say).
QString text(const QString &key, const QString &named = {});
// "Cannot create file %s" or "Unable to write to %s", as the write failed.
QString failureText(SafeFile::Result result, const QString &path);
// What a file problem is called: cannot open, create, write or delete it.
QString problemText(const FileProblem &problem);
// One message for each.
void showProblems(const FileProblems &problems);
// The system's default beep.
void beep();

// An empty handler brings back the real message boxes.
void setHandler(Handler handler);

} // namespace Messages
