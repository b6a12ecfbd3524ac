#pragma once

#include "editor/inspector/widgets/PropertyItem.h"
#include "ui/widgets/DropdownState.h"

namespace zavvo {

/// One of a list of texts, or of the names of the scene's objects. In the inspector a stored value that is not in the
/// list is shown as one more entry; in the event editor the first entry stands for it.
class PropertyList final : public PropertyItem {
    Q_OBJECT
    Q_PROPERTY(zavvo::DropdownState* dropdown MEMBER dropdown CONSTANT)

public:
    Value GetValue() const override;
    /// Whoever subscribes is told after the property has been written, and also when `Init` moves the choice.
    DropdownState& Dropdown() const { return *dropdown; }
    /// Untranslated, as they are stored.
    const TextList& Members() const { return members; }

private:
    void OnCreate() override;
    void Bind() override;
    void UpdateCallback();
    TextList ObjectNames() const;
    void AddNamesOf(const ZObject& object, TextList& names) const;

    DropdownState* dropdown = new DropdownState(this);
    TextList members;
    bool binding = false;
};

} // namespace zavvo
