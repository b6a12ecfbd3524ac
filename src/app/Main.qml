import QtQuick
import Zavvo.Ui

Item {
    Viewport {
        objectName: "viewport"
        anchors.fill: parent
        visible: hasCamera
    }
}
