import QtQuick
import QtQuick.Layouts

DialogFrame {
    id: dialog

    required property var controller
    readonly property bool trouble: controller.titleKey === "lbl_oops"

    panel: controller
    title: qsTrId(controller.titleKey)
    glyph: trouble ? "sentiment_dissatisfied" : "info"
    glyphColor: trouble ? Theme.whenInk : Theme.brand
    closable: false

    buttons: Button {
        objectName: "ok"
        Layout.minimumWidth: Theme.tileWidth
        kind: Button.Main
        text: qsTrId(dialog.controller.commitKey)
        confirms: true
        cancels: true
        onClicked: dialog.controller.OnButtonOKClick()
    }

    Paragraph {
        objectName: "message"
        text: qsTrId(dialog.controller.messageKey).split("{0}").join(dialog.controller.argumentText)
        font: Theme.large
    }
    Paragraph {
        objectName: "hint"
        text: qsTrId(dialog.controller.hintKey)
        color: Theme.soft
        visible: text !== ""
    }
}
