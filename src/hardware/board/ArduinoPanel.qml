import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

DialogFrame {
    id: root

    required property var controller
    readonly property string topic: controller.uploading ? "uploading" : ({
            "ArduinoWaitPanel": "wait",
            "ArduinoDeviceOffPanel": "lost",
            "ArduinoCompabilityPanel": "not_uno",
            "ArduinoUploadPanel": "upload",
            "ArduinoOffPanel": "off",
            "ArduinoOnPanel": "on",
            "ArduinoDropPanel": "drop"
        })[controller.window]

    title: qsTrId("lbl_arduino_" + topic)
    glyph: "developer_board"
    glyphColor: topic === "on" ? Theme.go : ["lost", "not_uno"].includes(topic) ? Theme.danger : Theme.brand
    closable: !controller.uploading
    onDismissed: topic === "wait" ? controller.Cancel() : controller.Close()
    buttons: [
        Button {
            objectName: "boardHelp"
            glyph: "help_outline"
            tip: qsTrId("btn_help")
            visible: root.controller.hasHelp && !["drop", "uploading"].includes(root.topic)
            onClicked: root.controller.OpenBrowser()
        },
        Button {
            objectName: "upload"
            kind: root.topic === "upload" ? Button.Main : Button.Quiet
            text: qsTrId("btn_arduino_upload")
            visible: root.controller.port !== "" && ["wait", "off", "upload"].includes(root.topic)
            onClicked: root.controller.UploadSketch()
        },
        Button {
            objectName: "cancel"
            text: qsTrId(root.topic === "on" ? "btn_arduino_disconnect" : "btn_cancel")
            visible: ["wait", "on"].includes(root.topic)
            onClicked: root.controller.Cancel()
        },
        Button {
            objectName: "choose"
            kind: Button.Main
            text: qsTrId("btn_arduino_connect")
            visible: ["off", "lost", "not_uno"].includes(root.topic)
            confirms: true
            onClicked: root.controller.ChooseDevice()
        },
        Button {
            objectName: "ok"
            kind: Button.Main
            text: qsTrId("btn_ok")
            visible: ["on", "drop"].includes(root.topic)
            confirms: true
            onClicked: root.controller.Close()
        }
    ]

    Paragraph {
        text: qsTrId("dsc_arduino_" + root.topic)
        color: Theme.soft
    }
    Spinner {
        Layout.alignment: Qt.AlignHCenter
        visible: root.topic === "wait"
    }
    ProgressBar {
        Layout.fillWidth: true
        visible: root.topic === "uploading"
        value: root.controller.progress
    }
}
