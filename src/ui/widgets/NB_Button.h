#pragma once

#include "ui/widgets/NB_Selectable.h"

namespace zavvo {

/// A button that code enables, hides or listens to. Its face is `Button`, or any other `Pressable`.
class NB_Button : public NB_Selectable {
    Q_OBJECT

public:
    using NB_Selectable::NB_Selectable;

    Q_INVOKABLE void Press() {
        if (TakesInput())
            onClick();
    }

    Event<> onClick;
};

} // namespace zavvo
