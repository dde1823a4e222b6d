#pragma once

#include "components/ScaledBlock.h"
#include "facts/Limits.h"

#include <array>

class CaptionTexts;
class HelpPanel;
class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMainWindow;
class QMenu;
class QPushButton;
class TGradient;

// The start window's controls and their places, made once by setupUi; the
// window connects them.
struct TFStartUi
{
    void setupUi(QMainWindow *window);
    // The controls' texts in the current language; the help panel's come
    // with the drill window's texts.
    void setTexts(const CaptionTexts &texts, const CaptionTexts &help);
    // The tables, as large as the background allows, in its centre, the
    // pupil's name above them.
    void centrePanel();
    // Places the help panel over the tables and lays out its bar.
    void placeHelpPanel();
    // The smallest background that keeps the tables whole within the room
    // the screen leaves for it.
    static QSize smallestBackground(const QSize &room);
    // Shows the logo, which may still be drawn elsewhere while the rest is
    // built: the last step before the window shows.
    void showLogo();
    // Today's practice first in the keyboard order once there is a history
    // to choose from, else after the start button.
    void placeTodayButton(bool first);

    TGradient *Gradient1;
    QFrame *Panel1;
    QGroupBox *GroupBox1;
    std::array<QCheckBox *, Limits::Factors.largest> CheckBoxes; // CheckBox1 to CheckBox12, tagged with their table
    QPushButton *BitBtn3;
    QPushButton *BitBtn4;
    QLabel *Image4;
    QPushButton *BitBtn9;
    QPushButton *BitBtn2;
    QPushButton *BitBtn1;
    QPushButton *BitBtn5;
    QPushButton *TodayBtn; // today's practice
    QLabel *Image1;
    QLabel *Label1;

    // Above the tables while there are several pupils: who practises, and
    // the button to switch.
    QFrame *Panel3;
    QLabel *PupilLbl;
    QPushButton *SwitchPupilBtn;

    QMenu *FileMenu;
    QMenu *LanguageMenu;
    QMenu *HelpMenu;
    QAction *Progress1;
    QAction *FullScreen1; // checked while the window fills the screen
    QAction *Overview1;
    QAction *Pupils1;
    QAction *Quit;
    // En, Fr, Nl, De, It, Sp and New, each with its language code as data.
    std::array<QAction *, 7> Languages;
    QAction *Help1;
    QAction *About1;

    // The help panel, over the tables while it is open.
    HelpPanel *Panel4;

    // The tables and the help panel, drawn at the scale of the background.
    ScaledBlock block;

private:
    void buildMenus(QMainWindow *window);
    void buildTables();
    void buildPupilPanel();
};
