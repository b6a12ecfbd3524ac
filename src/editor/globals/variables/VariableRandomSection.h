#pragma once

#include "engine/scene/Component.h"
#include "ui/stack/ObjectList.h"

namespace zavvo {

class VariableChoice;
class PropertyText;
class RandomVariableBehavior;

/// When a random variable draws a new value: one choice, which stands for four of its properties.
class VariableRandomSection final : public QObject, public Component {
    Q_OBJECT
    Q_PROPERTY(zavvo::ObjectList* fields MEMBER fields CONSTANT)

public:
    void Init(RandomVariableBehavior& randomBehavior);

private:
    void OnCreate() override;
    void OnRandomGenerationOptionsDropdownnValueChanged(int index);

    ObjectList* fields = new ObjectList(this);
    Handle<VariableChoice> randomGenerationOptionsDropdown;
    Handle<PropertyText> randomGenFrequencyValueInput;
    Handle<RandomVariableBehavior> globalRandomBehavior;
};

} // namespace zavvo
