import QtQuick

Row {
    id: root

    required property var controller
    property color color: Theme.brand

    spacing: Theme.gap
    Accessible.role: Accessible.Indicator
    Accessible.name: qsTrId("lbl_please_wait")

    Repeater {
        model: root.controller.count

        LoaderDot {
            required property int index

            lit: index === root.controller.index
            color: root.color
        }
    }
}
