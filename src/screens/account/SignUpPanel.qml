import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

AccountFrame {
    id: root

    title: qsTrId("lbl_signup")
    glyph: "person_add"
    firstField: username
    otherQuestion: qsTrId("lbl_have_account")
    otherText: qsTrId("btn_sign_in")
    onOtherClicked: controller.OnSigninClick()

    Paragraph {
        text: qsTrId("dsc_signup")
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
        id: email

        objectName: "emailInput"
        panel: root.controller
        glyph: "mail"
        placeholderText: qsTrId("lbl_email")
    }
    AccountField {
        id: password

        objectName: "passwordInput"
        panel: root.controller
        glyph: "lock"
        secret: true
        placeholderText: qsTrId("lbl_new_password")
    }
    AgreeLabelLinkHandler {
        objectName: "agreement"
        signUpPanel: root.controller
    }
    Button {
        objectName: "signupButton"
        Layout.fillWidth: true
        kind: Button.Main
        text: qsTrId("btn_sign_up")
        enabled: username.text !== "" && email.text !== "" && password.text !== ""
        confirms: true
        onClicked: root.controller.OnSignUpClick()
    }
}
