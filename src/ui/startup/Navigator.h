#pragma once

#include "engine/scene/Scenes.h"

#include <QObject>

namespace zavvo {

/// For a button that opens a scene by its index.
class Navigator final : public QObject, public Component {
    Q_OBJECT

    Scenes& scenes = Scenes::I();

public:
    Q_INVOKABLE void NavigateTo(int level) { scenes.Load(level); }
};

} // namespace zavvo
