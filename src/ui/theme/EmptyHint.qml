import QtQuick

// Stands in an empty list and says what to do next. Centres itself, unless it is in a layout.
Column {
    property alias glyph: icon.glyph
    property alias text: label.text

    objectName: "emptyHint"
    width: Math.min(Theme.panelWidth, (parent?.width ?? 0) - 2 * Theme.margin)
    x: Math.round(((parent?.width ?? 0) - width) / 2)
    y: Math.round(((parent?.height ?? 0) - height) / 2)
    spacing: Theme.spacing

    Rectangle {
        x: (parent.width - width) / 2
        width: 2 * Theme.bigIcon
        height: width
        radius: width / 2
        color: Theme.brandTint

        Icon {
            id: icon

            anchors.centerIn: parent
            glyph: "lightbulb"
            size: Theme.bigIcon
            color: Theme.brand
        }
    }
    Paragraph {
        id: label

        width: parent.width
        color: Theme.soft
        horizontalAlignment: Text.AlignHCenter
    }
}
