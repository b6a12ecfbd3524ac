import QtQuick
import QtQuick.Layouts

DialogFrame {
    id: dialog

    required property var controller

    panel: controller
    title: qsTrId("lbl_choose_handle")
    glyph: "face"
    busy: controller.loading
    onDismissed: controller.OnCloseClick()
    buttons: [
        Button {
            objectName: "keep"
            text: qsTrId("btn_keep_handle")
            onClicked: dialog.controller.OnCloseClick()
        },
        Button {
            objectName: "change"
            kind: Button.Main
            text: qsTrId("btn_change_handle")
            enabled: input.text !== ""
            confirms: true
            onClicked: dialog.controller.ChangeHandle(input.text)
        }
    ]

    Paragraph {
        text: qsTrId("dsc_choose_handle")
        color: Theme.soft
    }
    Heading {
        objectName: "currentHandle"
        Layout.fillWidth: true
        text: dialog.controller.currentHandle
        color: Theme.brand
    }
    TextField {
        id: input

        objectName: "handleInput"
        Layout.fillWidth: true
        glyph: "edit"
        placeholderText: qsTrId("lbl_new_handle")
    }
}
