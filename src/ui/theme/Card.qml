import QtQuick

// The white surface that panels and bars are made of. The pointer does not pass through it.
Rectangle {
    property bool raised: true
    // False for the background of a control, which wants the pointer itself.
    property alias shielded: shield.visible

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
        id: shield
    }
}
