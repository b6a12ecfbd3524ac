import QtQuick
import Zavvo.Screens
import Zavvo.Ui

// A cell of the library's grid. Holding it picks its entry up.
Tile {
    id: tile

    required property var entry
    property bool editing: false
    readonly property var preview: cell.audioPreviewer

    objectName: "entry " + cell.name
    text: cell.localized ? qsTrId(cell.name) : cell.name
    iconPath: cell.iconPath
    picture: cell.picture
    selected: cell.selected
    onPressed: {
        if (!editing)
            cell.OnPointerDown(tile, Qt.point(pressX, pressY));
    }
    onReleased: cell.OnPointerUp()
    onCanceled: cell.OnPointerUp()
    GridView.onPooled: preview.StopPlayback()

    LibraryAssetItem {
        id: cell

        entry: tile.entry
    }
    Loader {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -Theme.spacing
        active: !cell.inited || tile.preview.loading

        sourceComponent: Spinner {
        }
    }
    Loader {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.gap
        active: tile.preview.enabledPreview && !tile.editing

        sourceComponent: Button {
            readonly property bool busy: tile.preview.playing || tile.preview.loading

            objectName: busy ? "stopPreview" : "startPreview"
            kind: busy ? Button.Main : Button.Paper
            round: true
            glyph: busy ? "stop" : "play_arrow"
            tip: qsTrId(busy ? "btn_editor_stop" : "btn_library_listen")
            onClicked: busy ? tile.preview.StopPlayback() : tile.preview.StartPlayback()
        }
    }
    Icon {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.gap
        glyph: "edit"
        color: Theme.brand
        visible: tile.editing
    }

    // A button that the pointer has left is not told when the grid takes that pointer.
    Connections {
        function onDragStarted() {
            cell.OnPointerUp();
        }

        target: tile.GridView.view
    }
    ProgressBar {
        x: Theme.spacing
        y: Theme.tight
        width: parent.width - 2 * x
        height: Theme.track
        value: cell.progress
        visible: cell.progress > 0
    }
}
