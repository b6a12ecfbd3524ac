import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

// Every control of the kit, in every state that can stand still.
Rectangle {
    id: gallery

    required property var toggle
    required property var slider
    required property var dropdown
    required property var picture

    anchors.fill: parent
    color: Theme.desk

    Banner {
        id: banner

        width: parent.width
        height: 112

        Heading {
            x: 32
            y: 20
            text: "My Workshop"
            font: Theme.display
            color: Theme.paper
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 32
            y: 16
            spacing: Theme.gap

            Button {
                kind: Button.Accent
                glyph: "add"
                text: "New project"
            }
            Button {
                objectName: "options"
                kind: Button.Glass
                glyph: "settings"
                tip: "Options"
            }
        }
        Row {
            x: 32
            anchors.bottom: parent.bottom

            Tab {
                text: "My Projects"
            }
            Tab {
                text: "Featured"
                selected: true
            }
            Tab {
                text: "Мои игры"
            }
        }
    }
    Flow {
        anchors.fill: parent
        anchors.margins: Theme.spacing
        anchors.topMargin: banner.height + Theme.spacing
        spacing: Theme.spacing

        Card {
            width: Theme.panelWidth
            height: 620

            ScrollColumn {
                anchors.fill: parent
                anchors.margins: Theme.margin
                spacing: Theme.gap

                RowLayout {
                    Heading {
                        Layout.fillWidth: true
                        text: "<b>Fox</b>"
                    }
                    CloseButton {
                    }
                }
                Switch {
                    objectName: "switch"
                    Layout.fillWidth: true
                    widget: gallery.toggle
                }
                Switch {
                    Layout.fillWidth: true
                    text: "Show the button while the game is being played"
                }
                Slider {
                    objectName: "slider"
                    Layout.fillWidth: true
                    widget: gallery.slider
                    text: "Height"
                }
                Dropdown {
                    objectName: "dropdown"
                    Layout.fillWidth: true
                    widget: gallery.dropdown
                }
                TextField {
                    objectName: "field"
                    Layout.fillWidth: true
                    round: true
                    glyph: "search"
                    placeholderText: "Search"
                }
                TextField {
                    Layout.fillWidth: true
                    text: "Not a name"
                    wrong: true
                }
                TextArea {
                    objectName: "area"
                    Layout.fillWidth: true
                    placeholderText: "How do you play?"
                    maximumLength: 8
                }
                ProgressBar {
                    Layout.fillWidth: true
                    value: 0.4
                }
                ListRow {
                    Layout.fillWidth: true
                    glyph: "folder"
                    text: "My Uploads"
                    detail: "3"
                }
                ListRow {
                    Layout.fillWidth: true
                    picture: gallery.picture
                    text: "Animals"
                    detail: "40"
                    selected: true
                }
                Button {
                    Layout.fillWidth: true
                    kind: Button.Tinted
                    glyph: "add"
                    text: "Add a behavior"
                }
            }
        }
        Card {
            width: Math.min(676, gallery.width - 2 * Theme.spacing)
            height: 620

            Flow {
                anchors.fill: parent
                anchors.margins: Theme.margin
                spacing: Theme.gap

                Repeater {
                    model: [["Events", "bolt"], ["Save", "cloud_upload"], ["Play", "play_arrow"], ["New", "add"], ["Delete", "delete"], ["Add", "add"], ["", "content_copy"]]

                    Button {
                        required property int index
                        required property var modelData

                        objectName: "button" + index
                        kind: index
                        text: modelData[0]
                        glyph: modelData[1]
                    }
                }
                Button {
                    glyph: "redo"
                    enabled: false
                }
                Button {
                    glyph: "extension"
                    selected: true
                }
                Pill {
                    text: "WHEN"
                    color: Theme.when
                }
                Pill {
                    text: "DO"
                    color: Theme.act
                }
                Chip {
                    text: "Collides with"
                    glyph: "join_inner"
                    accent: Theme.when
                }
                Chip {
                    text: "Appearance"
                    glyph: "palette"
                    accent: Theme.act
                    selected: true
                }
                Icon {
                    glyph: "timer"
                    badge: "add"
                    size: Theme.bigIcon
                }
                ScrollGrid {
                    id: grid

                    objectName: "grid"
                    width: parent.width
                    height: 250
                    model: 30

                    delegate: Tile {
                        required property int index

                        objectName: "tile" + index
                        width: grid.itemWidth
                        height: grid.itemHeight
                        text: index === 2 ? "A name much too long for one line of it" : "Tile " + index
                        iconPath: "No/such.png"
                        picture: index % 2 ? gallery.picture : null
                        pictureTint: index === 3 ? Theme.when : Theme.paper
                        selected: index === 0
                    }
                }
                Item {
                    width: 340
                    height: 170

                    EmptyHint {
                        text: "Nothing here yet. Press New project to make your first game!"
                    }
                }
                Spinner {
                }
                PictureView {
                    width: 96
                    height: 96
                    radius: 48
                    crop: true
                    source: gallery.picture
                }
                Slider {
                    widget: gallery.slider
                    valueText: ""
                    enabled: false
                }
            }
        }
    }
}
