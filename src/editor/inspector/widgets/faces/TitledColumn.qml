import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

// A property's title, with its controls under it.
ColumnLayout {
    id: column

    required property var controller

    objectName: controller.name
    spacing: Theme.tight

    Label {
        objectName: "title"
        Layout.fillWidth: true
        text: column.controller.title
        wrapMode: Text.Wrap
        visible: text !== ""
    }
}
