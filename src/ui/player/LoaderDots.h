#pragma once

#include "engine/Time.h"
#include "engine/scene/Component.h"

#include <QObject>

namespace zavvo {

/// A row of dots, of which one after another is lit.
class LoaderDots final : public QObject, public Component {
    Q_OBJECT
    Q_PROPERTY(int count READ Count CONSTANT)
    Q_PROPERTY(int index READ Index NOTIFY changed)

public:
    static int Count() { return 3; }
    int Index() const { return index; }

signals:
    void changed();

private:
    void OnFrame() override {
        timeToNextDot -= 10 * Time::Delta();
        if (timeToNextDot >= 0)
            return;
        index = (index + 1) % Count();
        timeToNextDot = 1;
        emit changed();
    }

    /// In tenths of a second.
    float timeToNextDot = 0;
    int index = 0;
};

} // namespace zavvo
