import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

// The editor's frame. During play only the Stop button is left.
Item {
    id: frame

    required property var controller
    // Too narrow for words on the bar's buttons.
    readonly property bool compact: width < 3 * Theme.panelWidth
    readonly property rect room: EditorLayout.freeArea(width, height, EditorLayout.sidePanelShown)
    // Leaves a side panel's place free even while none shows, so that selecting never moves the stage. While the
    // library is open, and no side panel with it, the stage is framed in what the library leaves.
    readonly property rect stageArea: {
        const beside = controller.libraryOpen && !EditorLayout.sidePanelShown && width >= height;
        const free = beside ? EditorLayout.besideLibrary(width, height) : EditorLayout.freeArea(width, height, true);
        return Qt.rect(free.x, free.y, free.width, free.height - Theme.bigTouch - EditorLayout.inset);
    }

    // Where the game is drawn while it is made: what the bar and the panels that show leave.
    readonly property rect viewArea: {
        const free = EditorLayout.freeArea(width, height, EditorLayout.sidePanelShown);
        if (!controller.libraryOpen)
            return free;
        const library = EditorLayout.libraryArea(width, height);
        if (height > width)
            return Qt.rect(free.x, free.y, free.width, Math.max(0, Math.min(free.bottom, library.y) - free.y));
        return Qt.rect(library.right, free.y, Math.max(0, free.right - library.right), free.height);
    }

    onStageAreaChanged: controller.SetStageArea(stageArea)
    onViewAreaChanged: controller.SetViewArea(viewArea)

    Item {
        objectName: "editorContainer"
        anchors.fill: parent
        visible: !frame.controller.playing

        EditorBar {
            RowLayout {
                Layout.maximumWidth: (parent.width - play.width) / 2 - Theme.gap
                Layout.fillWidth: false
                spacing: Theme.gap

                Button {
                    objectName: "home"
                    glyph: "home"
                    tip: qsTrId("btn_editor_home")
                    onClicked: frame.controller.ShowHome()
                }
                Heading {
                    objectName: "projectTitle"
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.tight
                    Layout.rightMargin: Theme.spacing
                    font: Theme.subheading
                    visible: frame.width > 2 * Theme.panelWidth + Theme.tileWidth
                    text: frame.controller.title || qsTrId("lbl_untitled")
                }
                Button {
                    objectName: "undo"
                    glyph: "undo"
                    tip: qsTrId("btn_editor_undo")
                    enabled: frame.controller.canUndo
                    onClicked: frame.controller.Undo()
                }
                Button {
                    objectName: "redo"
                    glyph: "redo"
                    tip: qsTrId("btn_editor_redo")
                    enabled: frame.controller.canRedo
                    onClicked: frame.controller.Redo()
                }
            }
            Item {
                Layout.fillWidth: true
            }
            Button {
                objectName: "offline"
                glyph: "cloud_off"
                iconColor: Theme.danger
                tip: qsTrId("btn_editor_reconnect")
                visible: !frame.controller.online
                onClicked: frame.controller.TryRestoreConnection()
            }
            BarButton {
                objectName: "events"
                glyph: "bolt"
                label: qsTrId("btn_editor_events")
                onClicked: frame.controller.ShowEventEditor()
            }
            BarButton {
                objectName: "world"
                glyph: "public"
                label: qsTrId("btn_editor_world")
                kind: frame.controller.worldOpen ? Button.Tinted : Button.Quiet
                onClicked: frame.controller.ShowGlobalTabs()
            }
            BarButton {
                objectName: "settings"
                glyph: "cloud_upload"
                label: qsTrId("btn_save")
                kind: Button.Main
                onClicked: frame.controller.ShowSettings()
            }
        }
        Button {
            id: library

            objectName: "library"
            x: EditorLayout.inset
            y: frame.room.bottom - height - EditorLayout.inset
            height: Theme.bigTouch
            kind: Button.Main
            round: true
            glyph: "add"
            text: qsTrId("btn_editor_library")
            visible: !frame.controller.libraryOpen
            onClicked: frame.controller.ShowLibrary()
        }
        Row {
            x: library.x + library.width + Theme.gap
            y: library.y + (library.height - height) / 2
            spacing: Theme.gap
            // In a narrow window a side panel pushes the zoom buttons here.
            visible: library.visible && x + width < zoomCard.x

            Button {
                objectName: "options"
                kind: Button.Paper
                round: true
                glyph: "settings"
                tip: qsTrId("lbl_options")
                onClicked: frame.controller.ShowOptions()
            }
            Button {
                objectName: "help"
                kind: Button.Paper
                round: true
                glyph: "help_outline"
                tip: qsTrId("btn_help")
                visible: frame.controller.help?.buttonShown ?? false
                onClicked: frame.controller.help.LoadCurr()
            }
        }
        Card {
            id: zoomCard

            x: frame.room.right - width - EditorLayout.inset
            y: frame.room.bottom - height - EditorLayout.inset
            width: zoom.width + Theme.gap
            height: zoom.height + Theme.gap

            Row {
                id: zoom

                anchors.centerIn: parent

                Button {
                    objectName: "zoomOut"
                    kind: Button.Flat
                    glyph: "remove"
                    tip: qsTrId("btn_editor_zoom_out")
                    autoRepeat: true
                    onClicked: frame.controller.ZoomSceneOut()
                }
                Button {
                    objectName: "frameStage"
                    width: Theme.bigTouch
                    horizontalPadding: 0
                    kind: Button.Flat
                    text: frame.controller.viewPercent + "%"
                    tip: qsTrId("btn_editor_frame_stage")
                    onClicked: frame.controller.FrameStage()
                }
                Button {
                    objectName: "zoomIn"
                    kind: Button.Flat
                    glyph: "add"
                    tip: qsTrId("btn_editor_zoom_in")
                    autoRepeat: true
                    onClicked: frame.controller.ZoomSceneIn()
                }
            }
        }
        Pill {
            objectName: "zoomIndicator"
            x: Math.round(frame.stageArea.x + (frame.stageArea.width - width) / 2)
            y: EditorLayout.top
            color: Theme.ink
            text: frame.controller.zoomText
            opacity: frame.controller.zoomOpacity
            visible: opacity > 0
        }
    }
    Button {
        id: play

        objectName: frame.controller.playing ? "stop" : "play"
        x: Math.round((parent.width - width) / 2)
        y: EditorLayout.inset + Theme.gap
        width: frame.compact ? implicitWidth : Math.max(implicitWidth, Theme.tileWidth)
        kind: frame.controller.playing ? Button.Danger : Button.Go
        round: true
        glyph: frame.controller.playing ? "stop" : "play_arrow"
        text: qsTrId(frame.controller.playing ? "btn_editor_stop" : "btn_editor_play")
        enabled: frame.controller.canStop
        onClicked: frame.controller.ToggleRunTime()
    }

    component BarButton: Button {
        property string label

        text: frame.compact ? "" : label
        tip: frame.compact ? label : ""
    }
}
