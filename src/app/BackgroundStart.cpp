/*
 * Starts a worker thread at construction that initialises fontconfig while the application is
 * being made, then waits for the device pixel ratio that applicationStarted() sends through a
 * promise; with it the thread loads the font families and draws the logo, handed to Artwork
 * through a shared future. finish(), also run by the destructor, joins the thread.
 */
#include "BackgroundStart.h"

#include "components/Artwork.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <fontconfig/fontconfig.h>

BackgroundStart::BackgroundStart()
    : m_thread(&BackgroundStart::run, this)
{
}

BackgroundStart::~BackgroundStart()
{
    finish();
}

void BackgroundStart::applicationStarted()
{
    Artwork::expectLogo(Artwork::LogoSize, m_logo.get_future().share());
    m_started.set_value(qGuiApp->devicePixelRatio());
    m_startedSent = true;
}

void BackgroundStart::finish()
{
    if (!m_thread.joinable())
        return;
    // When the application never started, an empty ratio wakes the thread, which returns without
    // drawing instead of leaving join() waiting for ever.
    if (!m_startedSent)
        m_started.set_value(std::nullopt);
    m_startedSent = true;
    m_thread.join();
}

// Font functions are safe on any thread, and so is painting on an image.
void BackgroundStart::run()
{
    FcInit();
    const std::optional<qreal> devicePixelRatio = m_startedSignal.get();
    if (!devicePixelRatio)
        return;
    QFontDatabase::families();
    m_logo.set_value(Artwork::logoImage(Artwork::LogoSize, *devicePixelRatio));
}
