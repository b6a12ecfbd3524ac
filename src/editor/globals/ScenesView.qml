import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

ScrollColumn {
    id: view

    required property var controller

    Face {
        Layout.fillWidth: true
        of: view.controller.background
    }
}
