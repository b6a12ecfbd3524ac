import QtQuick
import Zavvo.Ui

Switch {
    required property var controller

    objectName: controller.name
    text: controller.title
    widget: controller.toggle
}
