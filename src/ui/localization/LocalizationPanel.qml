import QtQuick
import QtQuick.Layouts

DialogFrame {
    id: root

    required property var controller

    panel: controller
    title: qsTrId("lbl_language")
    glyph: "translate"
    cardWidth: Theme.panelWidth + 2 * Theme.touch
    onDismissed: controller.OnButtonCancelClick()

    buttons: Button {
        objectName: "save"
        Layout.minimumWidth: Theme.tileWidth
        kind: Button.Main
        text: qsTrId("btn_save")
        confirms: true
        onClicked: root.controller.SaveLanguage()
    }

    ColumnLayout {
        spacing: Theme.tight

        Repeater {
            model: root.controller.toggles

            ListRow {
                required property var item

                objectName: item?.objectName ?? ""
                Layout.fillWidth: true
                widget: item
                font: Theme.large
                glyph: selected ? "radio_button_checked" : "radio_button_unchecked"
                Accessible.role: Accessible.RadioButton
            }
        }
    }
}
