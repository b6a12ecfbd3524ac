import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

ColumnLayout {
    id: artwork

    required property var controller

    spacing: Theme.spacing

    UploadPreview {
        tab: artwork.controller
        glyph: "image"
        hint: qsTrId("dsc_upload_picture")
    }

    RowLayout {
        spacing: Theme.wideMargin

        Button {
            objectName: "pick"
            Layout.fillWidth: true
            kind: Button.Tinted
            glyph: "folder_open"
            text: qsTrId("btn_upload_pick_picture")
            onClicked: artwork.controller.SelectImage()
        }

        Switch {
            objectName: "background"
            text: qsTrId("lbl_upload_background")
            selected: artwork.controller.background
            onClicked: artwork.controller.background = !selected
        }
    }
}
