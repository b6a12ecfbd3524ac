#pragma once

#include "engine/scene/Component.h"
#include "ui/stack/ObjectList.h"

namespace zavvo {

class ParameterChoice;
class PropertyText;
class GlobalRandomBehavior;

/// When a random variable draws a new value: one choice, which stands for four of its properties.
class ParameterItemRandomGenerationSection final : public QObject, public Component {
    Q_OBJECT
    Q_PROPERTY(zavvo::ObjectList* fields MEMBER fields CONSTANT)

public:
    void Init(GlobalRandomBehavior& randomBehavior);

private:
    void OnCreate() override;
    void OnRandomGenerationOptionsDropdownnValueChanged(int index);

    ObjectList* fields = new ObjectList(this);
    Handle<ParameterChoice> randomGenerationOptionsDropdown;
    Handle<PropertyText> randomGenFrequencyValueInput;
    Handle<GlobalRandomBehavior> globalRandomBehavior;
};

} // namespace zavvo
