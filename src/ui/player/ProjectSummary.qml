import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

// The overlay's card: the cover, what is known of the project, and the buttons.
Card {
    id: root

    required property var controller

    implicitHeight: column.implicitHeight + 2 * Theme.spacing
    raised: false

    component Count: RowLayout {
        property alias glyph: icon.glyph
        property alias text: label.text
        property string meaning

        spacing: Theme.tight

        Icon {
            id: icon

            size: Theme.smallIcon
            color: Theme.soft
        }
        Label {
            id: label

            color: Theme.soft
            Accessible.name: parent.meaning + ": " + text
        }
    }

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: Theme.spacing
        spacing: Theme.gap

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: Math.round((root.width - 2 * Theme.spacing) * 0.66)
            radius: Theme.radius
            color: Theme.brandTint

            Icon {
                anchors.centerIn: parent
                glyph: "sports_esports"
                size: Theme.tileHeight
                color: Theme.brand
                visible: cover.empty && !root.controller.loadingPanel
            }
            PictureView {
                id: cover

                objectName: "cover"
                anchors.fill: parent
                source: root.controller.background
                crop: true
                radius: Theme.radius
            }
            Rectangle {
                objectName: "loadingPanel"
                anchors.fill: parent
                radius: Theme.radius
                color: Theme.veil
                visible: root.controller.loadingPanel

                Spinner {
                    anchors.centerIn: parent
                }
            }
        }
        ColumnLayout {
            Layout.fillHeight: false
            Layout.margins: Theme.gap
            spacing: Theme.gap

            Heading {
                objectName: "title"
                Layout.fillWidth: true
                text: root.controller.title
                font: Theme.title
            }
            Label {
                objectName: "author"
                Layout.fillWidth: true
                text: qsTrId("lbl_by_author").split("{0}").join(root.controller.userName)
                color: Theme.brand
                visible: root.controller.userName !== ""
            }
            Paragraph {
                objectName: "description"
                text: root.controller.description
                color: Theme.soft
                maximumLineCount: 5
                visible: text !== ""
            }
            RowLayout {
                spacing: Theme.margin

                Count {
                    objectName: "likes"
                    glyph: "favorite"
                    meaning: qsTrId("lbl_like_count")
                    text: root.controller.likeCount
                }
                Count {
                    objectName: "remixes"
                    glyph: "call_split"
                    meaning: qsTrId("lbl_remix_count")
                    text: root.controller.remixCount
                }
                Count {
                    objectName: "plays"
                    glyph: "play_arrow"
                    meaning: qsTrId("lbl_play_count")
                    text: root.controller.playCount
                }
                Item {
                    Layout.fillWidth: true
                }
                Icon {
                    objectName: "orientationIcon"
                    glyph: "stay_current_portrait"
                    size: Theme.smallIcon
                    color: Theme.soft
                    rotation: root.controller.landscape ? -90 : 0
                    visible: root.controller.loaded
                }
            }
            Rectangle {
                objectName: "warningPanel"
                Layout.fillWidth: true
                implicitHeight: warningRow.implicitHeight + 2 * Theme.gap
                radius: Theme.radius
                color: Theme.whenTint
                visible: root.controller.warning !== ""

                RowLayout {
                    id: warningRow

                    anchors.fill: parent
                    anchors.margins: Theme.gap
                    spacing: Theme.gap

                    Icon {
                        glyph: root.controller.arduinoWarning ? "developer_board_off" : "warning_amber"
                        color: Theme.whenInk
                    }
                    Paragraph {
                        objectName: "warning"
                        text: root.controller.warning
                    }
                }
            }
            RowLayout {
                Layout.minimumHeight: root.controller.loaded ? 0 : Theme.bigTouch
                Layout.topMargin: Theme.tight
                spacing: Theme.spacing
                visible: root.controller.stateLoad

                Icon {
                    glyph: "hourglass_top"
                    color: Theme.brand
                    // A hidden item that turns still has the whole window drawn again.
                    rotation: root.controller.stateLoad ? root.controller.spinner.angle : 0
                }
                ProgressBar {
                    Layout.fillWidth: true
                    value: root.controller.progress
                }
            }
            GridLayout {
                // The actions go under the play buttons when they do not fit beside them.
                columns: playButtons.implicitWidth + actions.implicitWidth + Theme.gap > root.width - 2 * (Theme.spacing + Theme.gap) ? 1 : 2
                Layout.topMargin: Theme.tight
                columnSpacing: Theme.gap
                rowSpacing: Theme.gap

                RowLayout {
                    id: playButtons

                    spacing: Theme.gap
                    visible: root.controller.loaded

                    Button {
                        objectName: "play"
                        Layout.fillWidth: true
                        implicitHeight: Theme.bigTouch
                        kind: Button.Go
                        glyph: "play_arrow"
                        text: qsTrId(root.controller.statePause ? "btn_resume" : "btn_play")
                        font: Theme.large
                        confirms: true
                        onClicked: {
                            if (!root.controller.statePause)
                                root.controller.LogPlay();
                            root.controller.Play();
                        }
                    }
                    Button {
                        objectName: "replay"
                        implicitHeight: Theme.bigTouch
                        round: true
                        kind: Button.Tinted
                        glyph: "replay"
                        text: qsTrId("btn_replay")
                        font: Theme.large
                        visible: root.controller.statePause
                        onClicked: root.controller.Replay()
                    }
                }
                Face {
                    id: actions

                    objectName: "actions"
                    of: root.controller.actionPanel
                    visible: of !== null
                }
            }
        }
    }
}
