import QtQuick
import Zavvo.Ui

DialogFrame {
    id: dialog

    required property var controller

    panel: controller
    title: qsTrId("lbl_new_version")
    glyph: "system_update_alt"
    buttons: Button {
        objectName: "update"
        kind: Button.Main
        text: qsTrId("btn_get_new_version")
        confirms: true
        onClicked: dialog.controller.OnForceUpdate()
    }

    Paragraph {
        text: qsTrId("dsc_new_version")
        font: Theme.large
    }
}
