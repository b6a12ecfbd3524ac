import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

DialogFrame {
    id: upload

    required property var controller
    readonly property var tab: controller.tab

    panel: controller
    title: qsTrId(tab.isNew ? "lbl_upload_new" : "lbl_upload_change")
    glyph: tab.isNew ? "cloud_upload" : "edit"
    cardWidth: Theme.playerCardWidth
    onDismissed: controller.ClosePanel()
    buttons: [
        Button {
            objectName: "delete"
            glyph: "delete"
            text: qsTrId("btn_delete")
            textColor: Theme.danger
            visible: !upload.tab.isNew
            onClicked: upload.tab.OnButtonDeleteClick()
        },
        Button {
            objectName: "cancel"
            text: qsTrId("btn_cancel")
            onClicked: upload.controller.ClosePanel()
        },
        Button {
            objectName: "finish"
            kind: Button.Main
            glyph: "check"
            text: qsTrId("btn_upload_finish")
            enabled: upload.tab.hasFile
            confirms: true
            onClicked: upload.tab.OnButtonFinishClick()
        }
    ]

    RowLayout {
        spacing: Theme.gap
        visible: upload.tab.isNew

        Repeater {
            model: [["image", "btn_upload_picture"], ["music_note", "btn_upload_sound"], ["animation", "btn_upload_gif"]]

            Button {
                required property int index
                required property var modelData

                objectName: "tab" + index
                Layout.fillWidth: true
                Layout.preferredWidth: Theme.tileWidth
                glyph: modelData[0]
                text: qsTrId(modelData[1])
                selected: upload.controller.index === index
                onClicked: {
                    if (!selected)
                        upload.controller.ChangeTab(index);
                }
            }
        }
    }

    Face {
        Layout.fillWidth: true
        Layout.preferredHeight: implicitHeight
        of: upload.tab
    }

    TextField {
        objectName: "name"
        Layout.fillWidth: true
        glyph: "edit"
        placeholderText: qsTrId("lbl_upload_name")
        text: upload.tab.name
        onTextEdited: upload.tab.name = text
    }
}
