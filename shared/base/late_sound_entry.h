#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QObject;

// The entry of the sound module (LateModule::sound()): starts playing a file and returns its
// player, which tells the listener what becomes of the sound until the player is deleted.
enum class LateSoundEvent { playing, stopped, failed };
using LateSoundListener = std::function<void(LateSoundEvent event, const QString &errorText)>;
using LateSoundPlay = QObject *(*)(const QUrl &file, LateSoundListener listener);
inline constexpr char kLateSoundPlay[] = "lupradin_sound_play";
