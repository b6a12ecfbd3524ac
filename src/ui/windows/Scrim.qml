import QtQuick

// Dims what lies behind it, and keeps the pointer and the keyboard from it.
Rectangle {
    property bool dims: true
    readonly property bool coversScreen: true

    anchors.fill: parent
    color: dims ? Theme.scrim : "transparent"

    PointerShield {
    }
}
