import QtQuick

Button {
    objectName: "close"
    kind: Button.Flat
    glyph: "close"
    tip: qsTrId("btn_close")
    cancels: true
}
