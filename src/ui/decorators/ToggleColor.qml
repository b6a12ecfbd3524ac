import QtQuick

// A label whose colour follows an NB_Toggle.
Label {
    property var toggle: null
    property bool isOn: toggle?.isOn ?? false
    property color colorOn: Theme.paper
    property color colorOff: Theme.soft

    color: isOn ? colorOn : colorOff
}
