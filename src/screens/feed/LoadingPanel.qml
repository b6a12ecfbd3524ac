import QtQuick
import Zavvo.Ui

Scrim {
    required property var controller

    objectName: "feedLoading"
    dims: false

    Spinner {
        anchors.centerIn: parent
    }
}
