import QtQuick
import Zavvo.Ui

BehaviorTitle {
    id: row

    glyph: "music_note"

    Button {
        objectName: "listen"
        kind: Button.Flat
        glyph: row.controller.playing ? "stop" : "play_arrow"
        iconColor: Theme.go
        tip: qsTrId(row.controller.playing ? "btn_stop_listening" : "btn_listen")
        onClicked: row.controller.TogglePlay()
    }
}
