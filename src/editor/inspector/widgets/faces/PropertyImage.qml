import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

RowLayout {
    id: row

    required property var controller

    spacing: Theme.spacing

    Rectangle {
        implicitWidth: Theme.bigTouch
        implicitHeight: implicitWidth
        radius: Theme.radius
        color: Theme.desk

        PictureView {
            id: view

            objectName: "thumbnail"
            anchors.fill: parent
            anchors.margins: Theme.tight
            source: row.controller.image
        }
        Icon {
            anchors.centerIn: parent
            glyph: "image"
            color: Theme.soft
            visible: view.empty
        }
    }
    Button {
        objectName: "swapImage"
        Layout.fillWidth: true
        glyph: "swap_horiz"
        text: qsTrId("btn_swap_image")
        onClicked: row.controller.Swap()
    }
}
