import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

DialogFrame {
    id: root

    required property var controller

    panel: controller
    title: qsTrId("lbl_options")
    glyph: "settings"
    onDismissed: controller.OnCloseClick()

    component Entry: ListRow {
        Layout.fillWidth: true
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: account.implicitHeight + 2 * Theme.spacing
        radius: Theme.radius
        color: Theme.mist

        RowLayout {
            id: account

            anchors.fill: parent
            anchors.margins: Theme.spacing
            spacing: Theme.gap

            Rectangle {
                implicitWidth: Theme.touch
                implicitHeight: Theme.touch
                radius: width / 2
                color: root.controller.signedIn ? Theme.brand : Theme.muted

                Icon {
                    objectName: "userDefaultIcon"
                    anchors.centerIn: parent
                    glyph: "person"
                    color: Theme.paper
                    visible: !root.controller.signedIn
                }
                Heading {
                    anchors.centerIn: parent
                    text: (Array.from(root.controller.username)[0] ?? "").toUpperCase()
                    color: Theme.paper
                }
                PictureView {
                    objectName: "userIcon"
                    anchors.fill: parent
                    source: root.controller.userIcon
                    crop: true
                    radius: parent.radius
                    visible: !empty
                }
            }
            Label {
                objectName: "username"
                Layout.fillWidth: true
                text: root.controller.username
                font: Theme.subheading
            }
            Button {
                objectName: "signIn"
                kind: Button.Paper
                text: qsTrId("btn_sign_in")
                visible: !root.controller.signedIn
                onClicked: root.controller.OnSignInClick()
            }
            Button {
                objectName: "signUp"
                kind: Button.Main
                text: qsTrId("btn_sign_up")
                visible: !root.controller.signedIn
                onClicked: root.controller.OnSignUpClick()
            }
            Button {
                objectName: "signOut"
                kind: Button.Paper
                glyph: "logout"
                text: qsTrId("btn_sign_out")
                visible: root.controller.signedIn
                onClicked: root.controller.OnSignOutClick()
            }
        }
    }
    ColumnLayout {
        spacing: 0

        Entry {
            objectName: "learn"
            glyph: "school"
            text: qsTrId("btn_learn")
            onClicked: root.controller.OnLearnClick()
        }
        Entry {
            objectName: "language"
            glyph: "language"
            text: qsTrId("lbl_language")
            onClicked: root.controller.OnLanguageClick()
        }
        Entry {
            objectName: "settings"
            glyph: "manage_accounts"
            text: qsTrId("btn_account_settings")
            onClicked: root.controller.OnSettingsClick()
        }
        Entry {
            objectName: "privacy"
            glyph: "shield"
            text: qsTrId("btn_privacy")
            onClicked: root.controller.OnPrivacyClick()
        }
        Entry {
            objectName: "clearCache"
            glyph: "cleaning_services"
            text: qsTrId("btn_clear_cache")
            onClicked: root.controller.OnClearCacheClick()
        }
        Entry {
            objectName: "about"
            glyph: "info"
            text: qsTrId("btn_about")
            onClicked: root.controller.OnAboutClick()
        }
        Entry {
            objectName: "deleteAccount"
            glyph: "delete_forever"
            text: qsTrId("btn_delete_account")
            iconColor: Theme.danger
            textColor: Theme.danger
            visible: root.controller.signedIn
            onClicked: root.controller.OnDeleteAccountClick()
        }
    }
}
