import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

ColumnLayout {
    id: header

    required property var controller
    // Said in place of the date.
    property string note

    spacing: Theme.tight

    Heading {
        objectName: "feedTitle"
        Layout.fillWidth: true
        text: header.controller.title
        font: Theme.face(Theme.display.family, header.controller.titleFontSize / 2, Font.Bold)
        color: Theme.paper
        elide: Text.ElideRight
    }
    Label {
        objectName: "date"
        Layout.fillWidth: true
        text: header.note !== "" ? header.note : header.controller.date
        font: Theme.face(Theme.body.family, header.controller.dateFontSize / 2, Font.DemiBold)
        color: Theme.veil
    }
}
