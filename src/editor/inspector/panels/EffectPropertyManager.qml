import QtQuick

GeneratedPanel {
    glyph: "auto_awesome"
    emptyText: qsTrId("dsc_no_effects")
    addText: qsTrId("btn_add_effect")
}
