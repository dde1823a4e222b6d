#pragma once

#include <QPixmap>
#include <QString>

class CaptionTexts;
struct GradientSpec;
class QColor;
struct AppContext;
struct TFCalculatorUi;

// The frame around the drill in the drill window: the top bar's buttons and
// colour, the background, the keypad's colour, the textures of the keypad
// and of the help, the side texts that the pupil may hide, and the fixed
// captions and names of the controls.
class DrillFrame
{
public:
    DrillFrame(TFCalculatorUi &ui, AppContext &context, const CaptionTexts &texts);

    // The captions and accessible names that do not change with the drill.
    void showCaptions();
    // The texts of the side columns and of the help panel's bar.
    void showSideTexts();
    // Read when the window is first shown, not while the program starts.
    void loadTextures();

    void takeBackground(const GradientSpec &spec);
    void setKeypadColour(const QColor &colour);
    // While help is open the pupil reads it: the buttons to other windows
    // and the operator list wait.
    void enableTopBar(bool enabled);

    // The side texts hidden or shown as the settings say.
    void showLeftText();
    void showRightText();

private:
    QPixmap picture(const QString &relative) const;
    void colourTopBar(const QColor &colour);

    TFCalculatorUi &m_ui;
    AppContext &m_context;
    const CaptionTexts &m_texts;
    bool m_texturesLoaded = false;
};
