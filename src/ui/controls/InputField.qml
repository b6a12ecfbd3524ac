import QtQuick

// A text field that ignores where it is pressed: a finished click selects all of it, ready to be typed over.
TextField {
    id: control

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.IBeamCursor
        onClicked: {
            control.forceActiveFocus(Qt.MouseFocusReason);
            control.selectAll();
        }
    }
}
