import QtQuick

// A short word on a coloured lozenge.
Rectangle {
    property alias text: label.text
    property alias textColor: label.color

    implicitWidth: label.implicitWidth + 2 * Theme.margin
    implicitHeight: label.implicitHeight + Theme.spacing
    radius: height / 2
    color: Theme.brand

    Label {
        id: label

        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gap
        color: parent.color.hslLightness > 0.55 && parent.color.g > 0.5 ? Theme.ink : Theme.paper
        font: Theme.strong
        horizontalAlignment: Text.AlignHCenter
    }
}
