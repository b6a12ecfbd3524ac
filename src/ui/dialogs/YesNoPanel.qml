import QtQuick
import QtQuick.Layouts

DialogFrame {
    id: dialog

    required property var controller
    readonly property bool deletes: controller.yesKey === "btn_delete"

    panel: controller
    title: qsTrId(controller.titleKey)
    glyph: deletes ? "delete" : "help"
    glyphColor: deletes ? Theme.danger : Theme.brand
    closable: false
    buttons: [
        Button {
            objectName: "no"
            Layout.minimumWidth: Theme.tileWidth
            glyph: "close"
            text: qsTrId(dialog.controller.noKey)
            cancels: true
            onClicked: dialog.controller.OnButtonNoClick()
        },
        Button {
            objectName: "yes"
            Layout.minimumWidth: Theme.tileWidth
            kind: dialog.deletes ? Button.Danger : Button.Main
            glyph: dialog.deletes ? "delete" : "check"
            text: qsTrId(dialog.controller.yesKey)
            confirms: true
            onClicked: dialog.controller.OnButtonYesClick()
        }
    ]

    Paragraph {
        objectName: "message"
        text: qsTrId(dialog.controller.messageKey)
        font: Theme.large
    }
}
