import QtQuick

// Text, an icon or both. When selected it takes the brand's colour, so a row of them is a strip of tabs.
Pressable {
    id: control

    enum Kind {
        Quiet,
        Main,
        Go,
        Accent,
        Danger,
        Tinted,
        Flat,
        Paper,
        Glass
    }

    property int kind: Button.Quiet
    property alias glyph: icon.glyph
    property alias iconPath: icon.path
    // With round ends.
    property bool round: kind === Button.Go
    // White text would fade away with its fill, so a disabled button loses its colour.
    readonly property bool greyed: opacity < 1 && !enabled && (selected || [Button.Main, Button.Go, Button.Danger].includes(kind))
    property color textColor: greyed ? Theme.ink : selected ? Theme.paper : [Theme.ink, Theme.paper, Theme.paper, Theme.ink, Theme.paper, Theme.brand, Theme.ink, Theme.ink, Theme.paper][kind]
    property color iconColor: textColor

    color: greyed ? Theme.muted : selected ? Theme.brand : [Theme.mist, Theme.brand, Theme.go, Theme.when, Theme.danger, Theme.brandTint, "transparent", Theme.paper, Theme.glass][kind]
    radius: round ? height / 2 : Theme.radius
    horizontalPadding: text === "" ? 0 : round ? Theme.wideMargin : Theme.margin

    contentItem: Item {
        readonly property real iconRoom: icon.glyph === "" ? 0 : icon.size + (control.text === "" ? 0 : Theme.gap)

        implicitWidth: iconRoom + label.implicitWidth

        Icon {
            id: icon

            x: Math.round((parent.width - parent.iconRoom - label.width) / 2)
            height: parent.height
            color: control.iconColor
        }
        Label {
            id: label

            x: icon.x + parent.iconRoom
            width: Math.max(0, Math.min(implicitWidth, parent.width - parent.iconRoom))
            height: parent.height
            text: control.text
            font: control.font
            color: control.textColor
        }
    }
}
