#pragma once

#include "engine/Time.h"
#include "engine/scene/Component.h"

#include <cmath>

#include <QObject>

namespace zavvo {

/// Turns a picture clockwise by an eighth of a circle each second.
class LoadingSpinner final : public QObject, public Component {
    Q_OBJECT
    Q_PROPERTY(float angle MEMBER angle NOTIFY changed)

signals:
    void changed();

private:
    void OnFrame() override {
        rotang += Time::Delta();
        if (const float next = 45 * std::nearbyint(rotang); std::exchange(angle, next) != next)
            emit changed();
    }

    /// Seconds.
    float rotang = 0;
    float angle = 0;
};

} // namespace zavvo
