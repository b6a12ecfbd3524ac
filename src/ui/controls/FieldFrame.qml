import QtQuick

// The background of a text field or area.
Rectangle {
    // The TextField or TextArea, which have no type in common that knows `readOnly` and `wrong`.
    required property var field

    radius: Theme.radius
    color: field.readOnly || !field.enabled ? Theme.mist : Theme.paper
    border.color: field.wrong ? Theme.danger : field.activeFocus ? Theme.brand : field.hovered ? Theme.muted : Theme.line
    border.width: field.wrong || field.activeFocus ? Theme.outline : 1
}
