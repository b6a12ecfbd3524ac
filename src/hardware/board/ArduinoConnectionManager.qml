import QtQuick
import Zavvo.Ui

Item {
    id: root

    required property var controller

    Button {
        objectName: "boardStatus"
        x: Theme.spacing
        // Under the bar, or in its place while a game plays in the editor.
        y: root.controller.onTop ? Theme.spacing + Theme.gap : 2 * Theme.spacing + Theme.barHeight
        visible: root.controller.shown
        round: true
        kind: [Button.Paper, Button.Accent, Button.Go][root.controller.status]
        glyph: ["link_off", "sync", "developer_board"][root.controller.status]
        tip: qsTrId(["lbl_arduino_off", "lbl_arduino_wait", "lbl_arduino_on"][root.controller.status])
        rotation: root.controller.angle
        onClicked: root.controller.ShowPanel()
    }
}
