import QtQuick
import Zavvo.Ui

// A cell of a grid: an icon or a picture over a name.
Pressable {
    id: control

    property alias glyph: icon.glyph
    property alias iconPath: icon.path
    property alias iconColor: icon.color
    // Anything that a PictureView shows; it takes the icon's place.
    property alias picture: view.source
    property alias pictureTint: view.tint

    implicitWidth: Theme.tileWidth
    implicitHeight: Theme.tileHeight
    padding: Theme.gap
    color: selected ? Theme.brandTint : Theme.mist
    borderColor: Theme.brand
    borderWidth: selected ? Theme.outline : 0
    tip: label.truncated ? text : ""

    contentItem: Item {
        Icon {
            id: icon

            width: parent.width
            height: label.y
            size: Theme.bigIcon
            color: Theme.brand
            visible: view.empty
        }
        PictureView {
            id: view

            anchors.fill: icon
            anchors.margins: Theme.tight
            visible: !empty
        }
        Label {
            id: label

            y: parent.height - height
            width: parent.width
            height: text === "" ? 0 : Math.max(implicitHeight, Theme.icon)
            text: control.text
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            // Room for the longest names of the picker in every language, which the icon makes way for.
            maximumLineCount: 3
            lineHeight: 0.9
        }
    }
}
