import QtQuick
import QtQuick.Layouts

Scrim {
    id: root

    required property var controller

    DialogFrame {
        anchors.fill: parent
        title: root.controller.title || qsTrId(root.controller.picksFolder ? "lbl_picker_folder" : "lbl_picker_file")
        glyph: "folder_open"
        cardWidth: 2 * Theme.panelWidth
        onDismissed: root.controller.Cancel()
        buttons: [
            Button {
                objectName: "cancel"
                text: qsTrId("btn_cancel")
                onClicked: root.controller.Cancel()
            },
            Button {
                objectName: "choose"
                kind: Button.Main
                glyph: "check"
                text: qsTrId("btn_picker_choose")
                visible: root.controller.picksFolder
                onClicked: root.controller.ChooseFolder()
            }
        ]

        RowLayout {
            spacing: Theme.gap

            Button {
                objectName: "up"
                glyph: "arrow_upward"
                tip: qsTrId("btn_picker_up")
                enabled: root.controller.path !== "/"
                onClicked: root.controller.Open("..")
            }
            Button {
                objectName: "home"
                glyph: "home"
                tip: qsTrId("btn_picker_home")
                onClicked: root.controller.GoHome()
            }
            TextField {
                objectName: "path"
                Layout.fillWidth: true
                placeholderText: qsTrId("lbl_picker_folder")
                text: root.controller.path
                onAccepted: root.controller.Open(text)
            }
        }
        Item {
            Layout.fillWidth: true
            implicitHeight: 7.5 * (Theme.touch + Theme.tight)

            ScrollList {
                id: list

                anchors.fill: parent
                model: root.controller.entries

                delegate: ListRow {
                    required property var modelData

                    objectName: "entry"
                    width: list.rowWidth
                    text: modelData.name
                    glyph: modelData.isFolder ? "folder" : "insert_drive_file"
                    iconColor: modelData.isFolder ? Theme.when : Theme.brand
                    onClicked: root.controller.Open(text)
                }
            }
            EmptyHint {
                glyph: "folder_open"
                text: qsTrId(root.controller.picksFolder ? "dsc_picker_no_folders" : "dsc_picker_no_files")
                visible: list.count === 0
            }
        }
    }
}
