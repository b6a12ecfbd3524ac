#pragma once

#include "editor/inspector/widgets/PropertyItem.h"

namespace zavvo {

class DraggableInput;
class PropertyBinding;

/// A number that is typed, or changed with the stick beside it. Also one field of a vector or a rectangle.
class PropertyInputField final : public PropertyItem {
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER text NOTIFY changed)
    Q_PROPERTY(QObject* stick READ Stick CONSTANT)

public:
    /// Of the stick at full tilt, per frame.
    static constexpr float DefaultUpdateRate = 0.01f;

    using PropertyItem::Init;
    /// Makes this one field of `whole`, whose value it then writes in place of its own.
    void InitAsPartOf(PropertyItem& whole, const ZProperty& wholeProperty, Symbol title, float rate);
    /// Keeps showing a member of the behaviour, such as "PositionX", as it changes. `Init` ends that.
    void Follow(const std::string& memberName);

    float Number() const;
    Value GetValue() const override { return Number(); }
    void HasChanged(const Value& value) override;
    std::string Text() const { return text.toStdString(); }
    /// Leaves alone what the user is typing.
    void SetText(const std::string& value);

    /// The write follows a physics step later.
    Q_INVOKABLE void UpdateCallback(const QString& typed);
    /// Also rounds the text to two decimals.
    void SaveState() override;

    QObject* Stick() const;

private:
    void OnCreate() override;
    void OnPhysicsStep() override { WritePending(); }
    void Bind() override;
    void WritePending();

    Handle<PropertyBinding> propertyBinding;
    Handle<DraggableInput> draggableInput;
    Handle<PropertyItem> owner;
    QString text = "0";
    /// A property that holds its number as text gets text.
    bool isFloat = true;
    bool editing = false;
    bool pending = false;
};

} // namespace zavvo
