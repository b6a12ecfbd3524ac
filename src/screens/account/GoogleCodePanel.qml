import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

DialogFrame {
    id: dialog

    required property var controller

    panel: controller
    title: qsTrId("lbl_google_code_title")
    glyph: "vpn_key"
    busy: controller.loading
    onDismissed: controller.OnCloseClick()

    buttons: Button {
        objectName: "getToken"
        kind: Button.Main
        text: qsTrId("btn_sign_in")
        enabled: input.text !== ""
        confirms: true
        onClicked: dialog.controller.GetToken()
    }

    Paragraph {
        text: qsTrId("dsc_google_code")
        color: Theme.soft
    }
    TextField {
        id: input

        objectName: "handleInput"
        Layout.fillWidth: true
        glyph: "content_paste"
        placeholderText: qsTrId("lbl_google_code")
        text: dialog.controller.handleInput
        onTextEdited: dialog.controller.handleInput = text
        onVisibleChanged: if (visible)
            forceActiveFocus()
        Component.onCompleted: forceActiveFocus()
    }
}
