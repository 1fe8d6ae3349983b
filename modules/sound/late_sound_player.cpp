// The sound module: Qt Multimedia, loaded with the first sound.
#include "shared/base/late_sound_entry.h"

#include <QAudioOutput>
#include <QMediaPlayer>

extern "C" Q_DECL_EXPORT QObject *lupradin_sound_play(const QUrl &file, LateSoundListener listener)
{
    auto *player = new QMediaPlayer;
    player->setAudioOutput(new QAudioOutput(player));
    QObject::connect(player,
                     &QMediaPlayer::errorOccurred,
                     player,
                     [listener](QMediaPlayer::Error, const QString &errorText) {
                         listener(LateSoundEvent::failed, errorText);
                     });
    QObject::connect(player,
                     &QMediaPlayer::playbackStateChanged,
                     player,
                     [listener](QMediaPlayer::PlaybackState state) {
                         if (state == QMediaPlayer::PlayingState)
                             listener(LateSoundEvent::playing, QString());
                         else if (state == QMediaPlayer::StoppedState)
                             listener(LateSoundEvent::stopped, QString());
                     });
    player->setSource(file);
    player->play();
    if (player->playbackState() == QMediaPlayer::PlayingState)
        listener(LateSoundEvent::playing, QString());
    return player;
}
