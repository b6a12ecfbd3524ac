import QtQuick

TintedPicker {
    objectName: controller.name
    title: controller.title
}
