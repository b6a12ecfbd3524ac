import QtQuick

Rectangle {
    // From 0 to 1.
    property real value: 0

    objectName: "progress"
    implicitWidth: Theme.controlWidth
    implicitHeight: Theme.spacing
    radius: height / 2
    color: Theme.line
    Accessible.role: Accessible.ProgressBar
    Accessible.name: qsTrId("lbl_please_wait")

    Rectangle {
        width: Math.max(height, parent.width * Math.min(parent.value, 1))
        height: parent.height
        radius: parent.radius
        color: Theme.brand
        visible: parent.value > 0
    }
}
