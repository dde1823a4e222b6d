#pragma once

#include <QObject>

class CaptionTexts;
class DrillSession;
class DrillView;
class EventSounds;
struct AppSettings;
struct TFCalculatorUi;

// The chronometer's controls of the drill window: the button BitBtn12, the
// options panel Panel7 with the think time, the gauge choice, the choice of
// written or mental mode and the display time, and the hidden switch
// TrackBar1. Their handlers call the drill session; showChronometer() sets
// the controls from the session, which holds the chronometer's state.
class DrillChronometer : public QObject
{
    Q_OBJECT

public:
    DrillChronometer(TFCalculatorUi &ui, DrillSession &session, DrillView &view, const CaptionTexts &texts,
                     const AppSettings &settings, EventSounds &sounds, QObject *parent);

    void showChronometer();

private:
    void BitBtn12Click();
    void RadioGroup1Click();
    void SpinEdit1Change(int seconds);
    void TrackBar2Change(int position);
    void RadioGroup2Click();

    TFCalculatorUi &m_ui;
    DrillSession &m_session;
    DrillView &m_view;
    const CaptionTexts &m_texts;
    const AppSettings &m_settings;
    EventSounds &m_sounds;
};
