#pragma once

#include "engine/scene/Event.h"

#include <QObject>

namespace zavvo {

/// The state that all widgets share. A controller owns its widgets as Qt children and hands them to their faces:
///
///     Q_PROPERTY(zavvo::ToggleState* grid MEMBER grid CONSTANT)
///     ToggleState* grid = new ToggleState(this);
///
///     Switch { widget: controller.grid }
class SelectableState : public QObject, public Object {
    Q_OBJECT
    Q_PROPERTY(bool active READ IsActive NOTIFY changed)
    Q_PROPERTY(bool interactable READ Interactable NOTIFY changed)
    Q_PROPERTY(QString text READ Text NOTIFY changed)

public:
    explicit SelectableState(QObject* parent = nullptr);

    /// An inactive widget is hidden.
    bool IsActive() const { return active; }
    void SetActive(bool value);
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { Change(interactable, value); }
    /// The label, for a face that has none of its own.
    const QString& Text() const { return text; }
    void SetText(const QString& value) { Change(text, value); }

signals:
    void changed();

protected:
    bool TakesInput() const { return active && interactable; }
    virtual void OnActiveChanged() {}

    /// False when the field had that value already.
    template <class T> bool Change(T& field, const T& value) {
        if (field == value)
            return false;
        field = value;
        emit changed();
        return true;
    }

private:
    bool active = true;
    bool interactable = true;
    QString text;
};

} // namespace zavvo
