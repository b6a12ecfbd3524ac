/*
 * Connects a press, release or click in QML to a method of a target object, chosen by name at run
 * time. The three pointer methods all end in one private step, which drops every event but the one
 * set as the trigger.
 */
#pragma once

#include <QPointer>
#include <QQmlEngine>

namespace zavvo {

/// Lets a button call an operation of a controller by its name.
class ButtonEvent : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* targetComponent READ Target WRITE SetTarget)
    Q_PROPERTY(ButtonEventTriggerType triggerType MEMBER triggerType)
    Q_PROPERTY(QString eventHandler MEMBER eventHandler)

public:
    enum ButtonEventTriggerType { ONCLICK, ONMOUSEDOWN, ONMOUSEUP };
    Q_ENUM(ButtonEventTriggerType)

    using QObject::QObject;

    QObject* Target() const { return targetComponent; }
    void SetTarget(QObject* target) { targetComponent = target; }

    Q_INVOKABLE void OnClick() { TriggerEvent(ONCLICK); }
    Q_INVOKABLE void OnPointerDown() { TriggerEvent(ONMOUSEDOWN); }
    Q_INVOKABLE void OnPointerUp() { TriggerEvent(ONMOUSEUP); }

private:
    // The method is called without arguments, so the name has to be that of a slot or invokable
    // method, without parentheses.
    void TriggerEvent(ButtonEventTriggerType happened) {
        if (targetComponent && happened == triggerType)
            QMetaObject::invokeMethod(targetComponent, qPrintable(eventHandler));
    }

    // Becomes null when the target is destroyed, so a late event does nothing.
    QPointer<QObject> targetComponent;
    ButtonEventTriggerType triggerType = ONCLICK;
    QString eventHandler;
};

} // namespace zavvo
