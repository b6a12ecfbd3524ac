import QtQuick

// A label whose colour follows a ToggleState. Without one it keeps the colour of a label.
Label {
    id: root

    property var toggle: null
    property bool isOn: toggle?.isOn ?? false
    property color colorOn: Theme.paper
    property color colorOff: Theme.soft

    Binding on color  {
        when: root.toggle !== null && root.toggle !== undefined
        value: root.isOn ? root.colorOn : root.colorOff
    }
}
