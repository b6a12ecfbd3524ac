import QtQuick
import QtQuick.Templates as T

// Give its delegates the width `rowWidth`, which leaves room for the scroll bar when there is one.
ListView {
    readonly property real rowWidth: width - (bar.visible ? bar.width : 0)

    clip: true
    spacing: Theme.tight
    boundsBehavior: Flickable.StopAtBounds
    pixelAligned: true

    T.ScrollBar.vertical: ScrollBar {
        id: bar
    }
}
