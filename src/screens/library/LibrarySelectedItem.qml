import QtQuick
import Zavvo.Ui

Rectangle {
    id: drag

    required property var controller

    color: Theme.shadow

    Item {
        x: drag.controller.place.x
        y: drag.controller.place.y

        PictureView {
            id: view

            objectName: "picture"
            anchors.centerIn: parent
            width: Math.max(Theme.touch, drag.controller.size.width)
            height: Math.max(Theme.touch, drag.controller.size.height)
            source: drag.controller.picture
            visible: !empty
        }
        Card {
            anchors.centerIn: parent
            width: Theme.bigTouch
            height: width
            shielded: false
            border.color: Theme.brand
            border.width: Theme.outline
            visible: view.empty

            Icon {
                anchors.centerIn: parent
                path: drag.controller.iconPath
                size: Theme.bigIcon
                color: Theme.brand
            }
        }
    }
}
