import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

ColumnLayout {
    id: audio

    required property var controller

    spacing: Theme.spacing

    UploadPreview {
        tab: audio.controller
        glyph: "music_note"
        hint: qsTrId("dsc_upload_sound")

        Button {
            objectName: "listen"
            anchors.centerIn: parent
            height: Theme.bigTouch
            kind: Button.Go
            glyph: audio.controller.playing ? "stop" : "play_arrow"
            text: qsTrId(audio.controller.playing ? "btn_editor_stop" : "btn_library_listen")
            visible: audio.controller.hasFile
            enabled: audio.controller.playable
            onClicked: audio.controller.OnPlayClick()
        }
    }

    RowLayout {
        spacing: Theme.wideMargin

        Button {
            objectName: "pick"
            Layout.fillWidth: true
            kind: Button.Tinted
            glyph: "folder_open"
            text: qsTrId("btn_upload_pick_sound")
            onClicked: audio.controller.SelectAudio()
        }

        Switch {
            objectName: "effect"
            text: qsTrId("lbl_upload_effect")
            selected: audio.controller.effect
            onClicked: audio.controller.effect = !selected
        }
    }
}
