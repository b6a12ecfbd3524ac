import QtQuick

// The white surface that panels and bars are made of. The pointer does not pass through it.
Rectangle {
    property bool raised: true

    color: Theme.paper
    radius: Theme.cardRadius
    border.color: Theme.line

    Rectangle {
        z: -1
        y: Theme.tight - 1
        width: parent.width
        height: parent.height
        radius: parent.radius
        color: Theme.shadow
        visible: parent.raised
    }
    PointerShield {
    }
}
