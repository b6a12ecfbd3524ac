import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

// A switch that opens a colour picker.
ColumnLayout {
    id: row

    required property var controller
    property alias title: tint.text

    spacing: 0

    Switch {
        id: tint

        objectName: "tint"
        Layout.fillWidth: true
        widget: row.controller.tintToggle
    }
    Face {
        Layout.fillWidth: true
        Layout.preferredHeight: implicitHeight
        of: tint.selected ? row.controller.colorPicker : null
    }
}
