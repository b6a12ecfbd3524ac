import QtQuick
import QtQuick.Layouts
import Zavvo.Editor
import Zavvo.Ui

Item {
    id: library

    required property var controller
    readonly property var assets: controller.assetHolder
    // A click on one of the user's uploads opens it, where otherwise a hold picks it up.
    property bool editing: false
    readonly property string listed: assets.type + "/" + assets.category

    onListedChanged: editing = false
    onVisibleChanged: editing = false

    Card {
        readonly property rect area: EditorLayout.libraryArea(library.width, library.height)

        // Like a side panel, it leaves the stage above it in an upright window, and else the stage is framed beside it.
        objectName: "card"
        x: area.x
        y: area.y
        width: area.width
        height: area.height

        Heading {
            x: Theme.smallIcon
            y: Theme.spacing
            width: types.width - x
            height: Theme.touch
            text: qsTrId("btn_editor_library")
        }
        ScrollColumn {
            id: types

            x: Theme.gap
            y: Theme.touch + Theme.wideMargin
            width: Theme.controlWidth + Theme.icon
            height: adding.y - y - Theme.gap
            spacing: 0

            Repeater {
                model: library.controller.groupHolder.groups

                LibraryTypeItem {
                    required property var modelData

                    Layout.fillWidth: true
                    Layout.rightMargin: Theme.tight
                    group: modelData
                    holder: library.controller.groupHolder
                    category: library.assets.category
                }
            }
        }
        Column {
            id: adding

            x: types.x
            y: parent.height - height - Theme.spacing
            width: types.width - Theme.tight
            spacing: Theme.gap

            Button {
                objectName: "stickers"
                width: parent.width
                kind: Button.Tinted
                glyph: "emoji_emotions"
                text: qsTrId("btn_library_stickers")
                enabled: library.controller.groupHolder.lock.length === 0
                onClicked: library.controller.OpenGiphySelector()
            }

            Button {
                objectName: "upload"
                width: parent.width
                kind: Button.Main
                glyph: "cloud_upload"
                text: qsTrId("btn_library_upload")
                onClicked: library.controller.OnUploadArtworkClick()
            }
        }

        ColumnLayout {
            x: types.x + types.width + Theme.spacing
            y: Theme.spacing
            width: parent.width - x
            height: parent.height - y - Theme.gap
            spacing: Theme.gap

            RowLayout {
                Layout.rightMargin: Theme.cellGap
                Layout.bottomMargin: Theme.tight
                spacing: Theme.gap

                TextField {
                    objectName: "filter"
                    Layout.fillWidth: true
                    rightPadding: Theme.touch
                    round: true
                    glyph: "search"
                    placeholderText: qsTrId("lbl_library_search")
                    text: library.controller.filter
                    onTextEdited: library.controller.OnFilterInputValueChanged(text)

                    Button {
                        objectName: "clearFilter"
                        anchors.right: parent.right
                        kind: Button.Flat
                        round: true
                        glyph: "backspace"
                        iconColor: Theme.soft
                        tip: qsTrId("btn_library_clear_search")
                        visible: library.controller.filter !== ""
                        onClicked: library.controller.OnFilterResetClick()
                    }
                }
                CloseButton {
                    onClicked: library.controller.OnCloseClick()
                }
            }
            Switch {
                objectName: "editUploads"
                Layout.fillWidth: true
                Layout.rightMargin: Theme.cellGap
                text: qsTrId("btn_library_change")
                selected: library.editing
                visible: library.assets.type === "uploads" && grid.count > 0
                onClicked: library.editing = !library.editing
            }

            Face {
                Layout.fillWidth: true
                Layout.rightMargin: Theme.cellGap
                Layout.preferredHeight: implicitHeight
                of: library.assets.colorShown ? library.controller.backgroundColor : null
                visible: library.assets.colorShown
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                ScrollGrid {
                    id: grid

                    objectName: "grid"
                    anchors.fill: parent
                    minimumItemWidth: Theme.tileWidth + Theme.wideMargin
                    itemHeight: Theme.cellHeight
                    spacing: Theme.cellGap
                    reuseItems: true
                    // Cells that are being made ahead would ask for icons, and be cancelled by every letter of a search.
                    cacheBuffer: 0
                    model: library.assets

                    delegate: LibraryCell {
                        width: grid.itemWidth
                        height: grid.itemHeight
                        editing: library.editing
                        onClicked: {
                            if (editing)
                                library.controller.EditAsset(entry);
                        }
                    }
                }
                EmptyHint {
                    glyph: library.controller.filter === "" ? "cloud_upload" : "search_off"
                    text: qsTrId(library.controller.filter === "" ? "dsc_library_empty" : "dsc_library_nothing_found")
                    visible: grid.count === 0
                }
            }
            Label {
                Layout.fillWidth: true
                Layout.rightMargin: Theme.cellGap
                text: qsTrId(library.editing ? "dsc_library_change" : ["behavior", "effects", "sfx", "music"].includes(library.assets.type) ? "dsc_library_drag_on_object" : "dsc_library_drag")
                font: Theme.small
                color: Theme.soft
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
