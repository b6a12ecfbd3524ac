import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

// The faces of a list of controllers, one under the other.
ColumnLayout {
    property alias model: rows.model

    Layout.fillWidth: true
    spacing: Theme.tight

    Repeater {
        id: rows

        Face {
            required property var item

            Layout.fillWidth: true
            of: item
        }
    }
}
