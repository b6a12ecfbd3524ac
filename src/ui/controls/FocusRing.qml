import QtQuick

// Drawn round its parent while that has the keyboard.
Rectangle {
    property real around: Theme.radius

    anchors.fill: parent
    anchors.margins: -Theme.outline - 1
    radius: around + Theme.outline + 1
    color: "transparent"
    border.color: Theme.ink
    border.width: Theme.outline
}
