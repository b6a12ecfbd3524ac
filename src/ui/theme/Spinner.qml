import QtQuick

Item {
    id: spinner

    property color color: Theme.brand

    objectName: "spinner"
    implicitWidth: Theme.bigIcon
    implicitHeight: Theme.bigIcon
    Accessible.role: Accessible.Indicator
    Accessible.name: qsTrId("lbl_please_wait")

    Item {
        anchors.fill: parent

        Repeater {
            model: 8

            Rectangle {
                required property int index

                width: spinner.width / 5
                height: width
                radius: width / 2
                x: (spinner.width - width) / 2 * (1 + Math.sin(index * Math.PI / 4))
                y: (spinner.height - height) / 2 * (1 - Math.cos(index * Math.PI / 4))
                color: spinner.color
                opacity: (index + 1) / 8
            }
        }
        NumberAnimation on rotation  {
            from: 0
            to: 360
            duration: Theme.turn
            loops: Animation.Infinite
            running: spinner.visible
        }
    }
}
