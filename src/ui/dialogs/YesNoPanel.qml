import QtQuick
import QtQuick.Layouts

DialogFrame {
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
            text: qsTrId(controller.noKey)
            cancels: true
            onClicked: controller.OnButtonNoClick()
        },
        Button {
            objectName: "yes"
            Layout.minimumWidth: Theme.tileWidth
            kind: deletes ? Button.Danger : Button.Main
            glyph: deletes ? "delete" : "check"
            text: qsTrId(controller.yesKey)
            confirms: true
            onClicked: controller.OnButtonYesClick()
        }
    ]

    Paragraph {
        objectName: "message"
        text: qsTrId(controller.messageKey)
        font: Theme.large
    }
}
