/*
 * Typing and the stick meet in UpdateCallback, which only keeps the text and marks it pending; the
 * next physics step or SaveState writes it, so several changes between two steps make one write.
 * While `editing` is set, SetText turns away values from outside. SaveState clears it, formats the
 * text again and refreshes the binding.
 */
#include "editor/inspector/widgets/PropertyInputField.h"

#include "editor/inspector/binding/PropertyBinding.h"
#include "editor/inspector/widgets/inputs/DraggableInput.h"
#include "editor/stage/Joystick.h"
#include "engine/values/Numbers.h"

namespace zavvo {

void PropertyInputField::OnCreate() {
    propertyBinding = &GetNode().AddComponent<PropertyBinding>();
    propertyBinding->DataTarget = {this, "text"};
    propertyBinding->FormatString = "{0:0.00}";

    draggableInput = &GetNode().AddComponent<DraggableInput>();
    draggableInput->currentValue = [this] { return Number(); };
    draggableInput->updateCallback = [this](float value) {
        UpdateCallback(QString::fromStdString(FormatFixed(value, 2)));
    };
    draggableInput->Stick().OnEndJoystickMovement.Subscribe(this, [this](Joystick&) { SaveState(); });
}

void PropertyInputField::Bind() {
    // A widget can be bound again, so it first lets go of the member that it followed for the
    // former property.
    propertyBinding->Unbind();
    propertyBinding->DataSource = {};
    draggableInput->Init(Hints().updateRate.value_or(DefaultUpdateRate));
    isFloat = !Stored().Is<std::string>();
    HasChanged(Stored());
}

void PropertyInputField::InitAsPartOf(PropertyItem& whole, const ZProperty& wholeProperty, Symbol title, float rate) {
    Init(whole.Behavior(), &wholeProperty, whole.IsEvent());
    owner = &whole;
    SetTitleKey(title);
    // This has to come after Init, whose Bind sets the rate from the hints and would overwrite
    // this one.
    draggableInput->Init(rate);
}

void PropertyInputField::Follow(const std::string& memberName) {
    propertyBinding->Unbind();
    propertyBinding->DataSource = {behavior, memberName};
    propertyBinding->Bind();
    // A parameter only starts from the member. Following it on would undo whatever is typed.
    if (isEvent) {
        propertyBinding->Unbind();
        propertyBinding->DataSource = {};
    }
}

float PropertyInputField::Number() const {
    return ParseFloat(Text()).value_or(0);
}

void PropertyInputField::HasChanged(const Value& value) {
    // A finer number is shown whole, so that a parameter which is confirmed untouched keeps its value.
    const float number = value.ToFloat();
    // An event's 0.125 differs from its rounded form and is shown whole, while 0.5 does not and
    // gets two decimals. In the inspector both get two decimals.
    SetText(isEvent && number != RoundToDecimals(number, 2) ? FormatFloat(number) : FormatFixed(number, 2));
}

void PropertyInputField::SetText(const std::string& value) {
    if (editing)
        return;
    text = QString::fromStdString(value);
    emit changed();
}

void PropertyInputField::UpdateCallback(const QString& typed) {
    if (!IsActiveAndEnabled())
        return;
    text = typed;
    editing = pending = true;
    emit changed();
}

void PropertyInputField::WritePending() {
    // The flag is cleared as it is read, so each change is written once. A part sends the value of
    // its owner, which reads all of its fields.
    if (std::exchange(pending, false))
        Write(owner ? owner->GetValue() : isFloat ? GetValue() : Value(Text()));
}

void PropertyInputField::SaveState() {
    WritePending();
    // The exact number is written above before the text is rounded. `editing` must be false by the
    // time HasChanged runs, or SetText would return early. Text that does not parse counts as 0.
    if (std::exchange(editing, false)) {
        HasChanged(Number());
        propertyBinding->Refresh();
    }
    PropertyItem::SaveState();
}

QObject* PropertyInputField::Stick() const {
    return draggableInput ? &draggableInput->Stick() : nullptr;
}

} // namespace zavvo
