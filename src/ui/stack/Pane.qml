import QtQuick
import Zavvo.Ui

// One panel or window of the screen stack.
Item {
    id: pane

    required property var controller
    required property var window

    // While its face paints the whole window, the screen stack leaves what lies behind it undrawn.
    readonly property bool hidesBehind: face.visible && animated.still && (face.content?.hidesBehind ?? false)

    anchors.fill: parent

    Scrim {
        visible: pane.window?.shadowShown ?? false
        // A dialog with a background of its own fades that in instead.
        dims: !pane.controller.backgroundPanel
    }
    AnimatedWindow {
        id: animated

        anchors.fill: parent
        window: pane.window

        Face {
            id: face

            anchors.fill: parent
            of: pane.controller
        }
    }
}
