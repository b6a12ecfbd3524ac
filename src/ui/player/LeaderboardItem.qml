import QtQuick
import QtQuick.Layouts

Rectangle {
    id: row

    required property var entry
    property color defaultColor: "transparent"
    readonly property color firstColor: Theme.whenTint
    readonly property color secondColor: Theme.brandTint

    implicitHeight: Theme.touch
    radius: Theme.radius
    color: entry.place === 1 ? firstColor : entry.place === 2 ? secondColor : defaultColor

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.spacing
        anchors.rightMargin: Theme.spacing
        spacing: Theme.gap

        Label {
            objectName: "place"
            Layout.preferredWidth: Theme.icon
            text: row.entry.placeText
            color: Theme.soft
        }
        Label {
            objectName: "user"
            Layout.fillWidth: true
            text: row.entry.userText
        }
        Label {
            objectName: "score"
            text: row.entry.scoreText
            font: Theme.strong
        }
    }
}
