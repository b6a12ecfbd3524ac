import QtQuick

// One word of a sentence, washed in its accent colour.
ListRow {
    property color accent: Theme.brand

    implicitHeight: Theme.touch + Theme.gap
    color: Theme.tint(accent)
    borderColor: selected ? Theme.brand : Qt.tint(Theme.paper, Qt.alpha(accent, 0.55))
    borderWidth: selected ? Theme.outline + 1 : 1
    iconColor: Qt.darker(accent, 1.4)
    textColor: Theme.ink
}
