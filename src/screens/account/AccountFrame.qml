import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

// The window of an AccountPanel: its form, the providers' buttons, and the way to the other window.
Item {
    id: root

    required property var controller
    property alias title: frame.title
    property alias glyph: frame.glyph
    default property alias form: fields.data
    // Has the keyboard when the window opens.
    property Item firstField
    property alias otherQuestion: question.text
    property alias otherText: other.text
    readonly property bool awaitsFacebook: controller.facebookCode !== ""
    // The backdrop of a forced window leaves nothing of the screen to see.
    readonly property bool hidesBehind: controller.isForce

    signal otherClicked

    function focusFirstField() {
        if (fields.visible)
            firstField.forceActiveFocus();
    }

    Component.onCompleted: focusFirstField()

    data: [
        Banner {
            readonly property var backdrop: root.controller.backgroundPanel

            objectName: "background"
            anchors.fill: parent
            visible: root.controller.isForce
            // The backdrop's dimming, fading in as it does.
            veil: Qt.rgba(Theme.scrim.r, Theme.scrim.g, Theme.scrim.b, backdrop?.shown ? Theme.scrim.a * backdrop.opacity : 0)
        },
        DialogFrame {
            id: frame

            anchors.fill: parent
            dims: !root.controller.isForce
            panel: root.controller
            busy: root.controller.loading
            onDismissed: root.controller.OnCloseClick()

            // A layout directly inside another keeps a stale height when its wrapped text changes.
            Item {
                Layout.fillWidth: true
                implicitHeight: fields.implicitHeight
                visible: !root.awaitsFacebook

                ColumnLayout {
                    id: fields
                    width: parent.width
                    spacing: Theme.spacing
                    onVisibleChanged: root.focusFirstField()
                }
            }
            RowLayout {
                spacing: Theme.gap
                visible: !root.awaitsFacebook && (root.controller.offersGoogle || root.controller.offersFacebook)

                Label {
                    Layout.fillWidth: true
                    text: qsTrId("lbl_or_use")
                    color: Theme.soft
                }
                Button {
                    objectName: "google"
                    Layout.minimumWidth: Theme.tileWidth
                    visible: root.controller.offersGoogle
                    text: qsTrId("btn_google")
                    // Each does nothing on the other's platform.
                    onClicked: {
                        root.controller.OnGoogleSignInClick();
                        root.controller.OnGoogleCodeClick();
                    }
                }
                Button {
                    objectName: "facebook"
                    Layout.minimumWidth: Theme.tileWidth
                    visible: root.controller.offersFacebook
                    text: qsTrId("btn_facebook")
                    onClicked: root.controller.OnFacebookSignInClick()
                }
            }
            ColumnLayout {
                spacing: Theme.spacing
                visible: root.awaitsFacebook

                Paragraph {
                    text: qsTrId("dsc_facebook_code")
                    font: Theme.large
                }
                Heading {
                    objectName: "facebookCode"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: root.controller.facebookCode
                    font: Theme.display
                    color: Theme.brand
                }
                Button {
                    objectName: "cancelFacebook"
                    Layout.fillWidth: true
                    text: qsTrId("btn_cancel")
                    onClicked: root.controller.OnFacebookCancelClick()
                }
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: Theme.line
            }
            RowLayout {
                spacing: Theme.gap

                Paragraph {
                    id: question

                    color: Theme.soft
                }
                Button {
                    id: other

                    objectName: "other"
                    kind: Button.Tinted
                    onClicked: root.otherClicked()
                }
            }
        }
    ]
}
