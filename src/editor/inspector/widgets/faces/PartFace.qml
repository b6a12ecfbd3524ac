import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

// One of the widgets that a larger one is made of, set in under its title.
Item {
    property alias of: face.of
    property bool indented: true

    Layout.fillWidth: true
    implicitHeight: face.implicitHeight

    Face {
        id: face

        anchors.fill: parent
        anchors.leftMargin: parent.indented ? Theme.spacing : 0
    }
}
