import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

AccountFrame {
    id: root

    title: qsTrId("lbl_login")
    glyph: "person"
    firstField: controller.usernameInput === "" ? username : password
    otherQuestion: qsTrId("lbl_no_account")
    otherText: qsTrId("btn_create_account")
    onOtherClicked: controller.OnCreateNewClick()

    Paragraph {
        text: qsTrId("dsc_login")
        color: Theme.soft
    }
    AccountField {
        id: username

        objectName: "usernameInput"
        panel: root.controller
        glyph: "face"
        placeholderText: qsTrId("lbl_username")
    }
    AccountField {
        id: password

        objectName: "passwordInput"
        panel: root.controller
        glyph: "lock"
        secret: true
        placeholderText: qsTrId("lbl_password")
    }
    Button {
        objectName: "loginButton"
        Layout.fillWidth: true
        kind: Button.Main
        text: qsTrId("btn_sign_in")
        enabled: username.text !== "" && password.text !== ""
        confirms: true
        onClicked: root.controller.OnLogInClick()
    }
    Button {
        objectName: "forgotPassword"
        Layout.alignment: Qt.AlignHCenter
        kind: Button.Flat
        textColor: Theme.brand
        text: qsTrId("btn_forgot_password")
        onClicked: root.controller.OnForgotPasswordClick()
    }
}
