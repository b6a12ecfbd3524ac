import QtQuick
import QtQuick.Layouts

Scrim {
    id: root

    required property var controller

    DialogFrame {
        anchors.fill: parent
        cardWidth: Theme.panelWidth + Theme.touch
        closable: false

        buttons: Button {
            objectName: "ok"
            Layout.minimumWidth: Theme.tileWidth
            kind: Button.Main
            text: qsTrId("btn_ok")
            confirms: true
            cancels: true
            onClicked: root.controller.Close()
        }

        Paragraph {
            objectName: "message"
            text: qsTrId(root.controller.key)
            font: Theme.large
        }
    }
}
