import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

TintedPicker {
    id: row

    objectName: "backgroundColor"
    title: qsTrId("lbl_background_color")

    Button {
        objectName: "resetBackground"
        Layout.fillWidth: true
        glyph: "format_color_reset"
        text: qsTrId("btn_reset_background")
        onClicked: row.controller.Reset()
    }
}
