import QtQuick

GeneratedPanel {
    glyph: "extension"
    emptyText: qsTrId("dsc_no_behaviors")
    addText: qsTrId("btn_add_behavior")
}
