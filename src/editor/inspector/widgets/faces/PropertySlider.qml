import QtQuick
import Zavvo.Ui

Slider {
    required property var controller

    objectName: controller.name
    text: controller.title
    widget: controller.slider
    onPressedChanged: pressed ? controller.OnPointerDown() : controller.OnPointerUp()
    Keys.onReleased: event => {
        if (!event.isAutoRepeat)
            controller.SaveState();
    }
}
