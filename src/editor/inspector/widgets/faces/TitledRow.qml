import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

// A property's title, with its controls after it. Without a title they take the whole width.
RowLayout {
    id: row

    required property var controller

    objectName: controller.name
    spacing: Theme.gap

    Label {
        objectName: "title"
        Layout.fillWidth: true
        Layout.preferredWidth: Theme.touch
        text: row.controller.title
        wrapMode: Text.Wrap
        visible: text !== ""
    }
}
