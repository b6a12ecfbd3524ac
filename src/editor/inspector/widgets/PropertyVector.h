#pragma once

#include "editor/inspector/widgets/PropertyInputField.h"

namespace zavvo {

/// A point or a size, as two number fields. Its z is always 0.
class PropertyVector final : public PropertyItem {
    Q_OBJECT
    Q_PROPERTY(zavvo::PropertyInputField* inputFieldX MEMBER inputFieldX CONSTANT)
    Q_PROPERTY(zavvo::PropertyInputField* inputFieldY MEMBER inputFieldY CONSTANT)

public:
    Value GetValue() const override { return Vec3(inputFieldX->Number(), inputFieldY->Number(), 0); }
    void HasChanged(const Value& value) override;

private:
    void OnCreate() override;
    void Bind() override;
    void BindField(PropertyInputField& field, Symbol title, std::optional<float> rate);

    PropertyInputField* inputFieldX = nullptr;
    PropertyInputField* inputFieldY = nullptr;
};

} // namespace zavvo
