import QtQuick
import Zavvo.Ui

DialogFrame {
    id: frame

    required property var controller
    property alias message: question.text

    panel: controller
    title: qsTrId("lbl_save_first")
    glyph: "cloud_upload"
    busy: controller.saving
    closable: false
    buttons: [
        Button {
            objectName: "cancel"
            kind: Button.Flat
            text: qsTrId("btn_cancel")
            cancels: true
            onClicked: frame.controller.OnButtonCancelClick()
        },
        Button {
            objectName: "noSave"
            text: qsTrId("btn_dont_save")
            textColor: Theme.danger
            onClicked: frame.controller.OnButtonNoSaveClick()
        },
        Button {
            objectName: "save"
            kind: Button.Main
            glyph: "check"
            text: qsTrId("btn_save")
            confirms: true
            onClicked: frame.controller.OnButtonSaveClick()
        }
    ]

    Paragraph {
        id: question

        font: Theme.large
    }
}
