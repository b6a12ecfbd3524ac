#pragma once

#include "editor/inspector/widgets/PropertyBackgroundColor.h"
#include "editor/inspector/widgets/PropertyItem.h"

namespace zavvo {

/// The World tab of the project's one scene: its background.
class ScenesView final : public QObject, public Component {
    Q_OBJECT
    Q_PROPERTY(zavvo::PropertyBackgroundColor* background MEMBER background CONSTANT)

private:
    void OnCreate() override {
        background = &AddWidget<PropertyBackgroundColor>(GetNode());
        background->tintToggle->Set(true);
    }

    PropertyBackgroundColor* background = nullptr;
};

} // namespace zavvo
