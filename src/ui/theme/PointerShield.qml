import QtQuick

// Keeps clicks, hovering and the wheel from whatever lies behind its parent.
FixScrollRect {
    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    hoverEnabled: true
}
