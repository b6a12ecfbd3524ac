import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

TitledColumn {
    id: row

    TextField {
        objectName: "field"
        Layout.fillWidth: true
        text: row.controller.text
        Accessible.name: row.controller.title
        onTextEdited: row.controller.UpdateCallback(text)
        onEditingFinished: row.controller.SaveState()
    }
}
