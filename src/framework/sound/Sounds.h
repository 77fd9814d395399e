#pragma once

#include "framework/sound/AudioManager.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace framework {

/// The sound player for QML. It outlives a restart, and so the player behind it.
class Sounds : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    void Attach(AudioManager* player) { _player = player; }

    Q_INVOKABLE void playUi(const QString& clip)
    {
        if (_player)
            _player->PlayUiSound(clip.toStdString());
    }

    Q_INVOKABLE void playOnce(const QString& clip)
    {
        if (_player)
            _player->PlayOnce(clip.toStdString());
    }

private:
    AudioManager* _player = nullptr;
};

}
