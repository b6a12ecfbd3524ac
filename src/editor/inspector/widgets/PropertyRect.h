/*
 * Four number fields stand for one rectangle, which each of them writes as a whole.
 */
#pragma once

#include "editor/inspector/widgets/PropertyInputField.h"

namespace zavvo {

/// A rectangle, by its four edges.
class PropertyRect final : public PropertyItem {
    Q_OBJECT
    Q_PROPERTY(zavvo::PropertyInputField* inputFieldXMin MEMBER inputFieldXMin CONSTANT)
    Q_PROPERTY(zavvo::PropertyInputField* inputFieldXMax MEMBER inputFieldXMax CONSTANT)
    Q_PROPERTY(zavvo::PropertyInputField* inputFieldYMin MEMBER inputFieldYMin CONSTANT)
    Q_PROPERTY(zavvo::PropertyInputField* inputFieldYMax MEMBER inputFieldYMax CONSTANT)

public:
    // Reads what the fields show, including a number not yet written; text that is not a number
    // counts as 0.
    Value GetValue() const override;

private:
    void OnCreate() override;
    void Bind() override;

    // The fields are null until OnCreate has run, and sit on nodes under this widget's own.
    PropertyInputField* inputFieldXMin = nullptr;
    PropertyInputField* inputFieldXMax = nullptr;
    PropertyInputField* inputFieldYMin = nullptr;
    PropertyInputField* inputFieldYMax = nullptr;
};

} // namespace zavvo
