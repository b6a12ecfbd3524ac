import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

// A line of a list or menu: an icon or a picture, a name, and a count or other detail at the end.
Pressable {
    id: control

    property alias glyph: icon.glyph
    property alias iconPath: icon.path
    property alias iconColor: icon.color
    property alias picture: view.source
    property alias detail: detailLabel.text
    property color textColor: selected ? Theme.brand : Theme.ink
    // A name too long for the line goes on over a second one, rather than being cut short.
    property bool wraps: false

    horizontalPadding: Theme.spacing
    color: selected ? Theme.brandTint : "transparent"
    tip: label.truncated ? text : ""

    contentItem: RowLayout {
        spacing: Theme.gap

        Icon {
            id: icon

            color: control.selected ? Theme.brand : Theme.soft
            visible: glyph !== "" && view.empty
        }
        PictureView {
            id: view

            implicitWidth: Theme.icon
            implicitHeight: Theme.icon
            visible: !empty
        }
        Label {
            id: label

            Layout.fillWidth: true
            text: control.text
            font: control.font
            color: control.textColor
            wrapMode: control.wraps ? Text.Wrap : Text.NoWrap
            maximumLineCount: control.wraps ? 2 : 1
        }
        Label {
            id: detailLabel

            font: Theme.small
            color: Theme.soft
            visible: text !== ""
        }
    }
}
