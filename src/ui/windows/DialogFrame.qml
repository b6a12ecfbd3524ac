import QtQuick
import QtQuick.Layouts

// A card in the middle of the screen: a title, its children in a column that scrolls if it must, and a row of buttons.
Item {
    id: frame

    // Whatever has a `backgroundPanel` and a `windowPanel`, usually the controller. Without one the frame moves and
    // dims only as its own window does.
    property var panel: null
    property string title
    property string glyph
    property color glyphColor: Theme.brand
    property bool closable: true
    // Covers the card with a spinner.
    property bool busy: false
    property real cardWidth: Theme.dialogWidth
    // False where what lies behind is dimmed already: a dimming layer over the whole window costs each frame dearly
    // under software rendering.
    property bool dims: true
    default property alias content: body.content
    property alias buttons: footer.data

    // The close button, or Escape.
    signal dismissed

    data: [
        AnimatedWindow {
            anchors.fill: parent
            window: frame.panel?.backgroundPanel ?? null
            visible: window?.shown ?? false

            Scrim {
                dims: frame.dims
            }
        },
        AnimatedWindow {
            anchors.fill: parent
            window: frame.panel?.windowPanel ?? null

            Card {
                x: Math.round((parent.width - width) / 2)
                y: Math.round((parent.height - height) / 2)
                width: Math.min(frame.cardWidth, parent.width - 2 * Theme.margin)
                height: Math.min(column.implicitHeight + 2 * Theme.wideMargin, parent.height - 2 * Theme.margin)
                raised: false
                Accessible.role: Accessible.Dialog
                Accessible.name: frame.title

                ColumnLayout {
                    id: column

                    anchors.fill: parent
                    anchors.margins: Theme.wideMargin
                    spacing: Theme.margin
                    enabled: !frame.busy

                    RowLayout {
                        spacing: Theme.spacing
                        visible: frame.title !== "" || frame.closable

                        Rectangle {
                            implicitWidth: Theme.touch
                            implicitHeight: Theme.touch
                            radius: Theme.touch / 2
                            color: Theme.tint(frame.glyphColor)
                            visible: frame.glyph !== ""

                            Icon {
                                anchors.centerIn: parent
                                glyph: frame.glyph
                                color: frame.glyphColor
                            }
                        }
                        Heading {
                            objectName: "title"
                            Layout.fillWidth: true
                            text: frame.title
                            wrapMode: Text.Wrap
                        }
                        CloseButton {
                            visible: frame.closable
                            onClicked: frame.dismissed()
                        }
                    }
                    ScrollColumn {
                        id: body

                        Layout.fillWidth: true
                        Layout.fillHeight: true
                    }
                    RowLayout {
                        id: footer

                        Layout.alignment: Qt.AlignRight
                        Layout.fillWidth: false
                        Layout.topMargin: Theme.tight
                        Layout.maximumWidth: column.width
                        spacing: Theme.gap
                        visible: children.length > 0
                    }
                }
                Rectangle {
                    anchors.fill: parent
                    radius: Theme.cardRadius
                    color: Theme.veil
                    visible: frame.busy

                    Spinner {
                        anchors.centerIn: parent
                    }
                }
            }
        }
    ]
}
