#pragma once

#include <QWidget>

class QProgressBar;
struct AppContext;

// The small progress window shown while the sound files of the current set
// are checked at start-up, titled with the sound options' status text.
class TFSoundTest : public QWidget
{
    Q_OBJECT

public:
    explicit TFSoundTest(const AppContext &context);

    // The title in the interface language, at creation and after a change.
    void LoadCaptions();
    // Shows the window with no file checked yet.
    void begin();
    // Shows how many of the set's files have been checked.
    void showChecked(int count);

private:
    const AppContext &m_context;
    QProgressBar *PB1;
};
