import QtQuick
import Zavvo.Ui

Item {
    id: highlighter

    required property var controller
    readonly property color tone: controller.dropped ? Theme.go : Theme.brand

    AnimatedWindow {
        objectName: "dropBadge"
        x: Math.round(highlighter.controller.place.x - width / 2)
        y: Math.round(highlighter.controller.place.y - height / 2)
        width: Theme.bigTouch + Theme.wideMargin
        height: width
        window: highlighter.controller.window

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Qt.alpha(highlighter.tone, 0.6)
            border.color: Theme.paper
            border.width: Theme.outline

            Icon {
                anchors.centerIn: parent
                glyph: highlighter.controller.dropped ? "check" : highlighter.controller.glyph
                size: Theme.bigIcon
                color: Theme.paper
            }
        }
        Pill {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -height - Theme.tight
            color: highlighter.tone
            text: qsTrId(highlighter.controller.captionKey)
        }
    }
}
