import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

ColumnLayout {
    required property var controller
    // Said in place of the date.
    property string note

    spacing: Theme.tight

    Heading {
        objectName: "feedTitle"
        Layout.fillWidth: true
        text: controller.title
        font: Theme.face(Theme.display.family, controller.titleFontSize / 2, Font.Bold)
        color: Theme.paper
        elide: Text.ElideRight
    }
    Label {
        objectName: "date"
        Layout.fillWidth: true
        text: note !== "" ? note : controller.date
        font: Theme.face(Theme.body.family, controller.dateFontSize / 2, Font.DemiBold)
        color: Theme.veil
    }
}
