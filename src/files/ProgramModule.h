#pragma once

#include <QString>

// Where the program finds its modules (numerillo-audio, numerillo-print):
// beside the program in a build folder or a copied program folder; once
// installed, in the package's private library folder, such as
// /usr/lib/x86_64-linux-gnu/numerillo.
namespace ProgramModule {

// The module's path without its suffix, as QLibrary takes it: beside the
// program when it lies there, else in the installed library folder found
// from the program's bin folder, else in the one the build was told. When it
// is nowhere, the path beside the program, which its load error then names.
QString path(const QString &programFolder, const QString &name);

} // namespace ProgramModule
