/*
 * Progress window for checking a set's files at start-up: begin resets the bar and shows it, and
 * showChecked sets the count of entries checked out of EntryCount and redraws. Its title comes
 * from the sound options' caption file, so LoadCaptions must run again after a language change.
 */
#include "TFSoundTest.h"

#include "SoundSequence.h"
#include "base/AppContext.h"
#include "components/ControlNames.h"
#include "components/NamedChild.h"
#include "lang/CaptionTexts.h"

#include <QGuiApplication>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFSoundTest::TFSoundTest(const AppContext &context)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_context(context)
    , PB1(makeNamed<QProgressBar>(this, u"PB1"_s))
{
    setObjectName(u"FSoundTest"_s);
    PB1->setRange(0, SoundSequence::EntryCount);
    PB1->setTextVisible(false);
    setCursor(Qt::WaitCursor);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(PB1);
    setFixedSize(260, 48);
    // Centred on the primary screen's free area; with no screen it stays put.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    LoadCaptions();
}

void TFSoundTest::LoadCaptions()
{
    setWindowTitle(CaptionTexts::load(m_context.languageFile(), u"FSound"_s).text(u"vTestingLbl"_s));
    ControlNames::name(PB1, windowTitle());
}

void TFSoundTest::begin()
{
    PB1->setValue(0);
    show();
}

void TFSoundTest::showChecked(int count)
{
    PB1->setValue(count);
    repaint();
}
