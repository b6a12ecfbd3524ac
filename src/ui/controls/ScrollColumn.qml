import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// A ColumnLayout that scrolls when it is given less height than it would like.
Item {
    id: root

    default property alias content: column.data
    property alias spacing: column.spacing
    property alias contentY: view.contentY

    implicitHeight: column.implicitHeight

    // Reaches a little beyond the item, for the children's focus rings and the scroll bar.
    Flickable {
        id: view

        anchors.fill: parent
        anchors.margins: -Theme.tight
        anchors.rightMargin: -Theme.spacing
        contentHeight: column.implicitHeight + 2 * Theme.tight
        interactive: contentHeight > height + 1
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        pixelAligned: true

        T.ScrollBar.vertical: ScrollBar {
        }

        ColumnLayout {
            id: column

            x: Theme.tight
            y: Theme.tight
            width: root.width
            spacing: Theme.spacing
        }
    }
}
