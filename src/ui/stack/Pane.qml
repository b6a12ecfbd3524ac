import QtQuick
import Zavvo.Ui

// One panel or window of the screen stack.
Item {
    id: pane

    required property var controller
    required property var window

    anchors.fill: parent

    Scrim {
        visible: pane.window?.shadowShown ?? false
        // A dialog with a background of its own fades that in instead.
        dims: !pane.controller.backgroundPanel
    }
    AnimatedWindow {
        anchors.fill: parent
        window: pane.window

        Face {
            anchors.fill: parent
            of: pane.controller
        }
    }
}
