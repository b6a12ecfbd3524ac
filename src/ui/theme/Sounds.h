#pragma once

#include "engine/scene/Guarded.h"
#include "services/audio/AudioManager.h"

#include <QQmlEngine>

namespace zavvo {

/// The interface sounds, for a control whose click makes one and reaches no controller.
class Sounds : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// The sounds that controls in QML name.
    enum Name {
        CategoryToggled = static_cast<int>(UiSound::CategoryToggled),
        TypeChosen = static_cast<int>(UiSound::TypeChosen),
    };
    Q_ENUM(Name)

    /// A `UiSound`'s number.
    Q_INVOKABLE static void Play(int number) {
        Guarded("An interface sound", [&] { AudioManager::I().PlaySound(static_cast<UiSound>(number)); });
    }
};

} // namespace zavvo
