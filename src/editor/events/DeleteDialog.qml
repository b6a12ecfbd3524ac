import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

Scrim {
    id: root

    required property var controller

    DialogFrame {
        anchors.fill: parent
        title: qsTrId("lbl_delete_event")
        glyph: "delete"
        glyphColor: Theme.danger
        closable: false
        buttons: [
            Button {
                objectName: "cancel"
                Layout.minimumWidth: Theme.tileWidth
                glyph: "close"
                text: qsTrId("btn_cancel")
                cancels: true
                onClicked: root.controller.Cancel()
            },
            Button {
                objectName: "confirm"
                Layout.minimumWidth: Theme.tileWidth
                kind: Button.Danger
                glyph: "delete"
                text: qsTrId("btn_delete")
                confirms: true
                onClicked: root.controller.Confirm()
            }
        ]

        Paragraph {
            text: root.controller.name
            font: Theme.large
        }
    }
}
