import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

ColumnLayout {
    id: gif

    required property var controller

    spacing: Theme.spacing

    UploadPreview {
        tab: gif.controller
        glyph: "animation"
        hint: qsTrId("dsc_upload_gif")

        Button {
            objectName: "watch"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.gap
            kind: Button.Paper
            round: true
            glyph: "play_arrow"
            tip: qsTrId("btn_upload_watch")
            visible: gif.controller.hasFile
            onClicked: gif.controller.Watch()
        }
    }

    RowLayout {
        spacing: Theme.gap

        Button {
            objectName: "pick"
            Layout.fillWidth: true
            kind: Button.Tinted
            glyph: "folder_open"
            text: qsTrId("btn_upload_pick_gif")
            onClicked: gif.controller.SelectGifFromDevice()
        }

        Button {
            objectName: "findSticker"
            Layout.fillWidth: true
            kind: Button.Tinted
            glyph: "emoji_emotions"
            text: qsTrId("lbl_sticker_find")
            onClicked: gif.controller.SelectGifFromGiphy()
        }
    }
}
