import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

TitledColumn {
    id: row

    Dropdown {
        objectName: "list"
        Layout.fillWidth: true
        name: row.controller.title
        widget: row.controller.dropdown
    }
}
