import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

// Who made the chosen card's project. Its parent gives it a width.
Card {
    id: root
    required property var controller

    objectName: "UserInfoPanel"
    implicitWidth: Theme.panelWidth
    implicitHeight: column.implicitHeight + 2 * Theme.wideMargin
    Accessible.role: Accessible.Dialog
    Accessible.name: root.controller.userNameLabel

    CloseButton {
        x: parent.width - width - Theme.gap
        y: Theme.gap
        onClicked: root.controller.OnCloseClick()
    }
    ColumnLayout {
        id: column

        x: Theme.wideMargin
        y: Math.max(Theme.wideMargin, Math.round((parent.height - implicitHeight) / 2))
        width: parent.width - 2 * Theme.wideMargin
        spacing: Theme.spacing

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 2 * Theme.bigIcon
            implicitHeight: implicitWidth
            radius: width / 2
            color: Theme.brandTint

            Icon {
                anchors.centerIn: parent
                glyph: "face"
                size: Theme.bigIcon
                color: Theme.brand
                visible: avatar.empty && !root.controller.spiner
            }
            PictureView {
                id: avatar

                objectName: "avatar"
                anchors.fill: parent
                radius: width / 2
                crop: true
                source: root.controller.userIcon
            }
            Spinner {
                anchors.centerIn: parent
                visible: root.controller.spiner
            }
        }
        Heading {
            objectName: "userName"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: root.controller.userNameLabel
            elide: Text.ElideRight
            visible: root.controller.itemsBlock
        }
        Label {
            objectName: "joined"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: root.controller.userDescription01
            color: Theme.brand
            visible: root.controller.itemsBlock && text !== ""
        }
        Paragraph {
            objectName: "about"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: root.controller.userDescription02
            color: Theme.soft
            maximumLineCount: 6
            elide: Text.ElideRight
            visible: root.controller.itemsBlock && text !== ""
        }
        Paragraph {
            objectName: "unknown"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("dsc_author_unknown")
            color: Theme.soft
            visible: root.controller.failed
        }
    }
}
