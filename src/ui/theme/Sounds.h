#pragma once

#include "engine/scene/Guarded.h"
#include "services/audio/AudioManager.h"

#include <QQmlEngine>

namespace zavvo {

/// The numbered interface sounds, for a control whose click makes one and reaches no controller.
class Sounds : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE static void Play(int number) {
        Guarded("An interface sound", [&] { AudioManager::I().PlaySound(number); });
    }
};

} // namespace zavvo
