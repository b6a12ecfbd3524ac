#include "editor/inspector/widgets/PropertyText.h"

#include "engine/values/Numbers.h"

namespace zavvo {
namespace {

/// A behaviour that files its entries under its own name must not take the name of one of these.
constexpr std::string_view CategoryNames[] = {"Appearance", "Position", "Angle", "Size",    "Physical", "Scene",
                                              "Camera",     "Sound",    "Clone", "Sensing", "Runtime",  "Movement"};

} // namespace

void PropertyText::Bind() {
    const ZProperty* current = behavior->GetProperty(property.propertyName);
    if (property.value.IsNull())
        text.clear();
    else
        text = current ? QString::fromStdString(current->value.ToText()) : "0";
}

void PropertyText::UpdateCallback(const QString& typed) {
    text = typed;
    typing = true;
    std::string value = typed.toStdString();
    if (Hints().excludeCategoryNames && std::ranges::count(CategoryNames, value) > 0)
        value += ' ';
    // A number is replaced only by a number; when editing ends, the field shows the number that it holds.
    if (property.PropertyGUI() == ZPropertyGUI::Number) {
        if (const std::optional<float> number = ParseFloat(value))
            Write(*number);
    } else {
        Write(std::move(value));
    }
    emit changed();
}

void PropertyText::SaveState() {
    if (std::exchange(typing, false) && !isEvent) {
        text = QString::fromStdString(Stored().ToText());
        emit changed();
    }
    PropertyItem::SaveState();
}

} // namespace zavvo
