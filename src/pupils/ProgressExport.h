#pragma once

#include "Pupil.h"
#include "files/DataPlace.h"
#include "files/SafeFile.h"
#include "history/ProgressModel.h"

#include <QByteArray>
#include <QDate>
#include <QList>

// Every pupil's figures fact by fact, as a CSV file that a spreadsheet
// opens: UTF-8, a header row, then a row for each pupil and each of the 288
// facts (pupil, sign, table, multiplicator, attempts, right, median time in
// milliseconds, state).
namespace ProgressExport {

struct PupilProgress
{
    Pupil pupil;
    ProgressModel model;
};

// The pupil's history as the progress window reads it.
PupilProgress read(const DataPlace &place, const Pupil &pupil, QDate today);

QByteArray csv(const QList<PupilProgress> &pupils);

// A field as a spreadsheet takes it: quoted when it holds a comma, a quote
// or a line break; a text that a spreadsheet would take for a formula
// (beginning with =, +, - or @) is kept as text by a leading apostrophe.
QByteArray field(const QString &text);

SafeFile::Result write(const QString &path, const QList<PupilProgress> &pupils);

} // namespace ProgressExport
