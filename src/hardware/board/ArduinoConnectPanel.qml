import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

DialogFrame {
    id: root

    required property var controller

    title: qsTrId("btn_arduino_type_port")
    glyph: "usb"
    onDismissed: controller.Close()
    buttons: Button {
        objectName: "connect"
        kind: Button.Main
        text: qsTrId("btn_arduino_connect")
        enabled: inputField.text.trim() !== ""
        confirms: true
        onClicked: root.controller.Connect(inputField.text)
    }

    TextField {
        id: inputField

        objectName: "portName"
        Layout.fillWidth: true
        placeholderText: qsTrId("lbl_arduino_port")
        text: root.controller.GuessName()
    }
}
