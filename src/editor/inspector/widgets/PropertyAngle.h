#pragma once

#include "editor/inspector/widgets/PropertyItem.h"
#include "editor/inspector/widgets/inputs/AngleInput.h"

namespace zavvo {

/// A direction on a dial. What it writes lies between 90 and 449, as in saved games.
class PropertyAngle final : public PropertyItem {
    Q_OBJECT
    Q_PROPERTY(zavvo::AngleInput* angleInput MEMBER angleInput CONSTANT)

public:
    Value GetValue() const override { return angleInput->GetValue() + AngleInput::RestAngle; }

    AngleInput* const angleInput = new AngleInput(this);

private:
    void OnCreate() override {
        angleInput->updateCallback.Subscribe(this, [this](float) { Write(GetValue()); });
        angleInput->released.Subscribe(this, [this] { SaveState(); });
    }
    void Bind() override { angleInput->Show(Stored().ToFloat()); }
};

} // namespace zavvo
