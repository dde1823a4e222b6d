/*
 * Play and Stop buttons that drive a SoundPlayer, either one of its own or a shared one. Both
 * buttons first emit buttonPressed, which lets another player be stopped. They then open and play
 * the file named in player.FileName, and Stop stops it right away.
 */
#include "TMediaPlayer.h"

#include "base/Messages.h"
#include "components/Artwork.h"
#include "components/ControlNames.h"
#include "components/NamedChild.h"

#include <QHBoxLayout>
#include <QPushButton>

using namespace Qt::StringLiterals;

TMediaPlayer::TMediaPlayer(QWidget *parent)
    : TMediaPlayer(m_ownPlayer, parent)
{
}

TMediaPlayer::TMediaPlayer(SoundPlayer &shared, QWidget *parent)
    : QWidget(parent)
    , player(shared)
    , PlayButton(makeNamed<QPushButton>(this, u"PlayButton"_s))
    , StopButton(makeNamed<QPushButton>(this, u"StopButton"_s))
{
    PlayButton->setIcon(Artwork::playSymbol(16));
    StopButton->setIcon(Artwork::stopSymbol(16));
    for (QPushButton *button : {PlayButton, StopButton}) {
        button->setFixedSize(30, 24);
        button->setFocusPolicy(Qt::StrongFocus);
    }
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(PlayButton);
    layout->addWidget(StopButton);
    layout->addStretch();
    setFixedSize(60, 24);
    connect(PlayButton, &QPushButton::clicked, this, &TMediaPlayer::PlayClick);
    connect(StopButton, &QPushButton::clicked, this, &TMediaPlayer::StopClick);
}

void TMediaPlayer::setButtonNames(const QString &play, const QString &stop)
{
    ControlNames::namePicture(PlayButton, play);
    ControlNames::namePicture(StopButton, stop);
}

bool TMediaPlayer::restart()
{
    emit buttonPressed();
    // A file that cannot be opened shows the player's error and plays nothing; the false result
    // keeps StopClick from calling stop.
    if (!player.open()) {
        Messages::show(player.errorText());
        return false;
    }
    player.play();
    return true;
}

void TMediaPlayer::PlayClick()
{
    restart();
}

void TMediaPlayer::StopClick()
{
    // Stop goes through open and play first, so an unopenable file reports its error here too.
    if (restart())
        player.stop();
}
