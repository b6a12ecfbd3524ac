import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

TitledRow {
    id: row

    Dropdown {
        objectName: "list"
        Layout.fillWidth: row.controller.title === ""
        name: row.controller.title
        widget: row.controller.dropdown
    }
}
