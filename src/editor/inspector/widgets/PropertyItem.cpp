/*
 * Binds a widget to one property and carries its writes to the behaviour. Write sets the value
 * outside the undo history and notes that something is unsaved; SaveState then records a single
 * step, however many writes came before.
 */
#include "editor/inspector/widgets/PropertyItem.h"

#include "editor/inspector/Edits.h"
#include "ui/localization/Localization.h"

namespace zavvo {

void PropertyItem::Init(ZBehavior* newBehavior, const ZProperty* newProperty, bool servesEvent) {
    if (!newBehavior || !newProperty)
        return;
    // Whatever was being typed belongs to the property that is left.
    SaveState();
    behavior = newBehavior;
    property = newProperty->Copy();
    isEvent = servesEvent;
    Bind();
    emit changed();
}

void PropertyItem::SaveState() {
    // A second call in a row records nothing, so release, disabling and rebinding can all end the
    // same gesture.
    if (std::exchange(unsaved, false))
        Edits::RecordUndoStep();
}

QString PropertyItem::Title() const {
    const Symbol key = titleKey.value_or(property.displayName);
    return key.Empty() ? QString() : Localized(key.View());
}

void PropertyItem::SetTitleKey(Symbol key) {
    titleKey = key;
    emit changed();
}

const Value& PropertyItem::Stored() const {
    // The behaviour's live record comes first; the copy serves events and properties without a
    // record.
    const ZProperty* record = behavior && !isEvent ? behavior->GetProperty(property.propertyName) : nullptr;
    return record ? record->value : property.value;
}

void PropertyItem::Write(Value value) {
    unsaved = unsaved || (behavior && !isEvent);
    Normalize(std::move(value));
}

void PropertyItem::Normalize(Value value) {
    if (behavior && !isEvent)
        Edits::WithoutUndo([&] { behavior->SetProperty(property.propertyName, std::move(value)); });
}

} // namespace zavvo
