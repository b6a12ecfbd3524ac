import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

DialogFrame {
    id: root

    required property var controller

    title: qsTrId("lbl_arduino_pick")
    glyph: "developer_board"
    onDismissed: controller.Close()
    buttons: [
        Button {
            objectName: "typeName"
            text: qsTrId("btn_arduino_type_port")
            onClicked: root.controller.TypeName()
        },
        Button {
            objectName: "later"
            text: qsTrId("btn_arduino_later")
            onClicked: root.controller.Close()
        }
    ]

    Paragraph {
        text: qsTrId(root.controller.devices.length > 0 ? "dsc_arduino_pick" : "dsc_arduino_none")
        color: Theme.soft
    }
    Repeater {
        model: root.controller.devices

        ListRow {
            required property var modelData

            objectName: "device"
            Layout.fillWidth: true
            color: Theme.mist
            glyph: modelData.isSerialPort ? "usb" : "bluetooth"
            text: modelData.name
            onClicked: root.controller.Pick(modelData.name)
        }
    }
}
