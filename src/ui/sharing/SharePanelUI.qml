import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

Scrim {
    id: root

    required property var controller

    DialogFrame {
        anchors.fill: parent
        title: root.controller.title
        onDismissed: root.controller.Close()

        PictureView {
            Layout.fillWidth: true
            implicitHeight: Theme.panelWidth
            source: root.controller.texture
            crop: true
            radius: Theme.radius
            visible: !empty
        }
        Paragraph {
            objectName: "description"
            text: root.controller.description
        }
    }
}
