#pragma once

#include "lang/CaptionTexts.h"
#include "report/ReportPage.h"

#include <QDate>
#include <QString>

// The certificate of a table mastered whole: the pupil's name, the table
// and the date, in the program's language, framed on one A4 page. Without
// a name, a line to write it on.
namespace CertificatePage {

struct Content
{
    QString pupil;
    int table = 0;
    QDate date;
    QString languageCode;
};

// texts: the summary window's, with the certificate's texts.
ReportPage make(const CaptionTexts &texts, const Content &content);

} // namespace CertificatePage
