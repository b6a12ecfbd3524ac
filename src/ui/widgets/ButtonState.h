#pragma once

#include "ui/widgets/SelectableState.h"

namespace zavvo {

/// A button that code enables, hides or listens to. Its face is `Button`, or any other `Pressable`.
class ButtonState : public SelectableState {
    Q_OBJECT

public:
    using SelectableState::SelectableState;

    Q_INVOKABLE void Press() {
        if (TakesInput())
            onClick();
    }

    Event<> onClick;
};

} // namespace zavvo
