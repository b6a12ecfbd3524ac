import QtQuick
import Zavvo.Ui

// A glyph of Material Icons by its name, or the icon that the icon table has for a resource path.
Item {
    id: icon

    property string path
    property string glyph: path === "" ? "" : IconTable.Glyph(path)
    property string badge: path === "" ? "" : IconTable.Badge(path)
    property color color: Theme.ink
    property int size: Theme.icon

    implicitWidth: size
    implicitHeight: size

    Text {
        anchors.fill: parent
        text: icon.glyph
        color: icon.color
        font.family: Theme.iconFamily
        font.pixelSize: icon.size
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    Loader {
        active: icon.badge !== ""
        x: (icon.width + icon.size) / 2 - width * 0.75
        y: (icon.height + icon.size) / 2 - height * 0.8

        sourceComponent: Rectangle {
            width: Math.round(icon.size * 0.62)
            height: width
            radius: width / 2
            color: icon.color.hslLightness > 0.85 ? Theme.ink : Theme.paper

            Text {
                anchors.centerIn: parent
                text: icon.badge
                color: icon.color
                font.family: Theme.iconFamily
                font.pixelSize: Math.round(icon.size * 0.5)
                textFormat: Text.PlainText
            }
        }
    }
}
