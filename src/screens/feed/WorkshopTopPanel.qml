import QtQuick
import Zavvo.Ui

Button {
    id: root
    required property var controller

    objectName: "profile"
    kind: Button.Glass
    round: true
    horizontalPadding: Theme.margin
    glyph: "face"
    iconColor: avatar.empty ? textColor : "transparent"
    text: controller.userName || qsTrId("btn_sign_in")
    onClicked: controller.OnEditProfileClick()

    PictureView {
        id: avatar
        x: root.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.icon
        height: width
        radius: width / 2
        crop: true
        source: root.controller.userIcon
    }
}
