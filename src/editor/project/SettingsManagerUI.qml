import QtQuick
import QtQuick.Layouts
import Zavvo.Editor
import Zavvo.Ui

Item {
    id: page

    required property var controller
    readonly property var cover: controller.cover
    readonly property bool framing: cover?.isSettingCover ?? false

    EditorSidePanel {
        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: Theme.spacing

            RowLayout {
                Heading {
                    Layout.fillWidth: true
                    text: qsTrId(page.framing ? "lbl_cover_framing" : "lbl_project_settings")
                }
                Pill {
                    objectName: "saved"
                    color: Theme.go
                    text: qsTrId("lbl_project_saved")
                    visible: page.controller.isSaved && !page.framing
                }
                CloseButton {
                    onClicked: page.controller.Close()
                }
            }
            ScrollColumn {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: Theme.gap

                Rectangle {
                    objectName: "cover"
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: Theme.panelWidth - 2 * Theme.margin
                    implicitHeight: implicitWidth * 3 / 4
                    radius: Theme.radius
                    color: page.framing ? Theme.brand : picture.empty ? Theme.mist : Theme.line
                    scale: page.cover?.shotScale ?? 1

                    Icon {
                        anchors.centerIn: parent
                        glyph: "image"
                        size: Theme.bigIcon
                        color: Theme.muted
                        visible: picture.empty
                    }
                    PictureView {
                        id: picture

                        anchors.fill: parent
                        anchors.margins: page.framing ? Theme.tight : Theme.outline
                        source: page.cover?.picture
                        crop: true
                        radius: Theme.radius - anchors.margins
                    }
                    MouseArea {
                        property point last

                        anchors.fill: parent
                        visible: page.framing
                        preventStealing: true
                        cursorShape: Qt.OpenHandCursor
                        onPressed: mouse => last = Qt.point(mouse.x, mouse.y)
                        onPositionChanged: mouse => {
                            page.cover.OnDragHandler(mouse.x - last.x, mouse.y - last.y);
                            last = Qt.point(mouse.x, mouse.y);
                        }
                    }
                }
                ButtonRow {
                    visible: page.framing

                    Share {
                        objectName: "coverZoomOut"
                        glyph: "zoom_out"
                        tip: qsTrId("btn_editor_zoom_out")
                        autoRepeat: true
                        onClicked: page.cover.OnZoomOut()
                    }
                    Share {
                        objectName: "coverZoomIn"
                        glyph: "zoom_in"
                        tip: qsTrId("btn_editor_zoom_in")
                        autoRepeat: true
                        onClicked: page.cover.OnZoomIn()
                    }
                }
                Paragraph {
                    text: qsTrId("dsc_cover_framing")
                    color: Theme.soft
                    visible: page.framing
                }
                ColumnLayout {
                    spacing: Theme.gap
                    visible: !page.framing

                    ButtonRow {
                        Share {
                            objectName: "takeCover"
                            glyph: "photo_camera"
                            text: qsTrId("btn_cover_take")
                            onClicked: page.cover.SetScreenshot()
                        }
                        Share {
                            objectName: "pickCover"
                            glyph: "image"
                            text: qsTrId("btn_cover_pick")
                            onClicked: page.cover.SelectImage()
                        }
                    }
                    TextField {
                        objectName: "titleInput"
                        Layout.fillWidth: true
                        text: page.controller.title
                        placeholderText: qsTrId("lbl_name_place")
                        onTextEdited: page.controller.title = text
                    }
                    TextArea {
                        objectName: "descriptionInput"
                        Layout.fillWidth: true
                        text: page.controller.description
                        placeholderText: qsTrId("lbl_desc_place")
                        onTextEdited: page.controller.description = text
                    }
                    Switch {
                        objectName: "grid"
                        Layout.fillWidth: true
                        text: qsTrId("lbl_project_grid")
                        widget: page.controller.gridToggle
                    }
                    ButtonRow {
                        Share {
                            objectName: "export"
                            glyph: "folder_open"
                            text: qsTrId("btn_project_export")
                            enabled: page.controller.canExport
                            onClicked: page.controller.OnExportClick()
                        }
                        Share {
                            objectName: "resetScores"
                            glyph: "restart_alt"
                            text: qsTrId("btn_project_scores")
                            tip: qsTrId("dsc_reset_score")
                            visible: page.controller.hasScores
                            onClicked: page.controller.ShowResetLeaderboardPanel()
                        }
                    }
                }
            }
            ButtonRow {
                visible: page.framing

                Share {
                    objectName: "closeCover"
                    text: qsTrId("btn_cancel")
                    onClicked: page.cover.CloseCover()
                }
                Share {
                    objectName: "saveCover"
                    kind: Button.Main
                    glyph: "check"
                    text: qsTrId("btn_cover_keep")
                    onClicked: page.cover.SaveCover()
                }
            }
            ButtonRow {
                visible: !page.framing

                Spinner {
                    visible: page.controller.isSaving
                }
                Share {
                    objectName: "save"
                    kind: Button.Main
                    glyph: "cloud_upload"
                    text: qsTrId("btn_save")
                    visible: !page.controller.isSaving
                    onClicked: page.controller.OnSaveClick()
                }
                Label {
                    Layout.fillWidth: true
                    Layout.preferredWidth: Theme.tileWidth - Theme.bigIcon
                    text: qsTrId("lbl_project_saving")
                    visible: page.controller.isSaving
                }
                Share {
                    objectName: "publish"
                    kind: Button.Accent
                    glyph: "share"
                    text: qsTrId("btn_project_publish")
                    enabled: page.controller.online
                    onClicked: page.controller.OnPublish()
                }
            }
        }
    }

    component ButtonRow: RowLayout {
        Layout.fillHeight: false
        spacing: Theme.gap
    }

    // Takes an equal share of its row.
    component Share: Button {
        Layout.fillWidth: true
        Layout.preferredWidth: Theme.tileWidth
        horizontalPadding: Theme.gap
    }
}
