#pragma once

#include "base/CaptionedDialog.h"

class QLabel;
class QPushButton;

// The about box: the logo, what the program is for, its version, and a
// button that closes it (as Escape and the title bar's close box do).
class TFAbout : public CaptionedDialog
{
    Q_OBJECT

public:
    explicit TFAbout(AppContext &context);

    // "Version: 2.2.1     Build: 137", with the words of the language file.
    static QString versionLine(const QString &versionWord, const QString &buildWord, int major, int minor,
                               int release, int build);

protected:
    void FormShow() override;
    void showEvent(QShowEvent *event) override;

private:
    QLabel *Image1;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Image2; // the program's badge
    QLabel *Label3; // what the program holds
    QLabel *Label8;
    QPushButton *CloseBtn;
};
