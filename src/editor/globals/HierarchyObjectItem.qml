import QtQuick
import Zavvo.Ui

ListRow {
    id: row

    required property var controller

    objectName: "object " + controller.name
    leftPadding: tile.x + tile.width + Theme.spacing
    text: controller.name
    selected: controller.chosen
    onClicked: controller.ObjectClick()
    onDoubleClicked: controller.ObjectDoubleClick()

    // Plain shapes are white.
    Rectangle {
        id: tile

        x: Theme.tight
        y: Theme.tight
        width: Theme.handle
        height: width
        radius: Theme.gap
        color: Theme.desk

        PictureView {
            id: picture

            anchors.fill: parent
            anchors.margins: Theme.tight
            source: row.controller.picture
        }
        Icon {
            anchors.centerIn: parent
            visible: picture.empty
            glyph: IconTable.Has(row.controller.iconPath) ? IconTable.Glyph(row.controller.iconPath) : "widgets"
            color: Theme.brand
        }
    }
}
