import QtQuick
import Zavvo.Ui

Item {
    id: trash

    required property var controller
    readonly property rect area: Qt.rect(bin.x, bin.y, bin.width, bin.height)

    onAreaChanged: controller.SetArea(area)

    Rectangle {
        id: bin

        objectName: "trash"
        x: Math.round((parent.width - width) / 2)
        y: parent.height - height - Theme.wideMargin
        width: Theme.bigTouch + Theme.wideMargin
        height: width
        radius: width / 2
        scale: trash.controller.over ? 1.2 : 1
        color: trash.controller.over ? Theme.danger : Theme.paper
        border.color: Theme.danger
        border.width: Theme.outline
        visible: trash.controller.shown

        Icon {
            anchors.centerIn: parent
            glyph: "delete"
            size: Theme.bigIcon
            color: trash.controller.over ? Theme.paper : Theme.danger
        }

        Behavior on scale  {
            NumberAnimation {
                duration: Theme.quick
            }
        }
    }
}
