import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

TitledRow {
    id: row

    TextField {
        objectName: "field"
        Layout.fillWidth: row.controller.title === ""
        Layout.preferredWidth: Theme.controlWidth - Theme.touch - row.spacing
        text: row.controller.text
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        maximumLength: 16
        Accessible.name: row.controller.title
        onTextEdited: row.controller.UpdateCallback(text)
        onEditingFinished: row.controller.SaveState()
    }
    Face {
        objectName: "stick"
        of: row.controller.stick
    }
}
