#pragma once

#include "runtime/behaviour/ZBehavior.h"

#include <QObject>

namespace zavvo {

/// The base of the widgets that edit one property of one behaviour. A widget writes each change at once, and records
/// one undo step when the gesture ends. One that serves the event editor writes nothing, and is asked with `GetValue`.
///
/// Each sits on a node of its own, which shows, hides and destroys it. PropertyWidgets.h makes them.
class PropertyItem : public QObject, public Component {
    Q_OBJECT
    /// The property's name, by which its face is found.
    Q_PROPERTY(QString name READ Name NOTIFY changed)
    Q_PROPERTY(QString title READ Title NOTIFY changed)

public:
    /// Binds the widget and shows the value. With either pointer null it stays as it was.
    void Init(ZBehavior* newBehavior, const ZProperty* newProperty, bool servesEvent);
    void Init(ZBehavior& newBehavior, Symbol name) { Init(&newBehavior, newBehavior.GetProperty(name), false); }

    /// What the widget shows, as the property's kind of value.
    virtual Value GetValue() const { return Stored(); }
    /// Shows a value that was worked out elsewhere, without writing it.
    virtual void HasChanged(const Value& /*value*/) {}
    /// Ends a gesture.
    Q_INVOKABLE virtual void SaveState();

    ZBehavior* Behavior() const { return behavior; }
    bool IsEvent() const { return isEvent; }
    QString Name() const { return QString::fromStdString(property.propertyName.Text()); }
    QString Title() const;
    /// In place of the property's own label. The empty key is no title.
    void SetTitleKey(Symbol key);

signals:
    void changed();

protected:
    /// Shows the property that has just been bound.
    virtual void Bind() = 0;
    void OnDisable() override { SaveState(); }

    const Value& Stored() const;
    const EditorHints& Hints() const { return property.Hints(); }
    /// The undo step follows with `SaveState`.
    void Write(Value value);
    /// For what the widget changes by itself as it is bound, which is no step to undo.
    void Normalize(Value value);

    Handle<ZBehavior> behavior;
    /// A copy: Stop replaces the behaviour's records.
    ZProperty property{ZPropertyGUI::None, {}, {}};
    bool isEvent = false;

private:
    std::optional<Symbol> titleKey;
    bool unsaved = false;
};

/// A `T` on a new node of that name under `parent`.
template <std::derived_from<Component> T> T& AddWidget(Node& parent, std::string name = "Widget") {
    return Node::Create(std::move(name), &parent).AddComponent<T>();
}

} // namespace zavvo
