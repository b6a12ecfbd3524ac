import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

DialogFrame {
    id: preview

    required property var controller

    panel: controller
    title: qsTrId("btn_upload_gif")
    glyph: "animation"
    cardWidth: controller.size.width
    onDismissed: controller.Close()

    PictureView {
        objectName: "largeGif"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(preview.controller.size.height, preview.height) - 3 * Theme.touch
        source: preview.controller.picture
    }
}
