import QtQuick
import Zavvo.Ui

// One word of a sentence, washed in its accent colour: an icon or a picture, then the word. A page of sentences holds
// hundreds of chips, so they are placed by hand rather than by a layout.
Pressable {
    id: control

    property color accent: Theme.brand
    property alias glyph: icon.glyph
    property alias iconPath: icon.path
    property alias iconColor: icon.color
    property alias picture: view.source
    property color textColor: Theme.ink

    implicitHeight: Theme.touch + Theme.gap
    horizontalPadding: Theme.spacing
    color: Theme.tint(accent)
    borderColor: selected ? Theme.brand : Qt.tint(Theme.paper, Qt.alpha(accent, 0.55))
    borderWidth: selected ? Theme.outline + 1 : 1
    tip: label.truncated ? text : ""

    contentItem: Item {
        readonly property real lead: icon.visible || view.visible ? Theme.icon + Theme.gap : 0

        implicitWidth: lead + label.implicitWidth
        implicitHeight: Math.max(icon.visible || view.visible ? Theme.icon : 0, label.implicitHeight)

        Icon {
            id: icon

            y: Math.round((parent.height - height) / 2)
            color: Qt.darker(control.accent, 1.4)
            visible: glyph !== "" && view.empty
        }
        PictureView {
            id: view

            y: icon.y
            width: Theme.icon
            height: Theme.icon
            visible: !empty
        }
        Label {
            id: label

            x: parent.lead
            width: parent.width - x
            height: parent.height
            text: control.text
            font: control.font
            color: control.textColor
            maximumLineCount: 1
        }
    }
}
