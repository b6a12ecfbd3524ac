import QtQuick

GeneratedPanel {
    glyph: "volume_up"
    emptyText: qsTrId("dsc_no_sounds")
    addText: qsTrId("btn_add_sound")
}
