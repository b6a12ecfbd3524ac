import QtQuick
import QtQuick.Templates as T

// As many columns as fit, stretched to fill the width. Give its delegates the size `itemWidth` by `itemHeight`.
GridView {
    property real minimumItemWidth: Theme.tileWidth
    property real itemHeight: Theme.tileHeight
    property real spacing: Theme.spacing
    readonly property int columns: Math.max(1, Math.floor(width / (minimumItemWidth + spacing)))
    readonly property real itemWidth: cellWidth - spacing

    cellWidth: Math.max(1, Math.floor(width / columns))
    cellHeight: itemHeight + spacing
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    pixelAligned: true

    T.ScrollBar.vertical: ScrollBar {
    }
}
