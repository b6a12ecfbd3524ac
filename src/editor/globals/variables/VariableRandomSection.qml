import QtQuick

WidgetRows {
    required property var controller

    model: controller.fields
}
