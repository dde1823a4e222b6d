#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// A text file of the data folder as a translator edits it, UTF-8 with LF line
// ends, and as the program reads it beside itself, Windows-1252 with CR LF.
namespace DeliveredText {

// Settings, lists, language files and help pages; pictures and sounds are
// delivered as they are.
bool isText(const QString &fileName);

struct Encoded
{
    QByteArray bytes;
    // Empty when the whole text could be encoded; otherwise why not, with the
    // line and column (from 1) of the first fault.
    QString fault;
    int line = 0;
    int column = 0;
};

Encoded fromSource(QByteArrayView utf8);

} // namespace DeliveredText
