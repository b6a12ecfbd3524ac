import QtQuick

// Keeps clicks, hovering and the wheel from whatever lies behind its parent.
MouseArea {
    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    hoverEnabled: true
    onWheel: wheel => wheel.accepted = true
}
