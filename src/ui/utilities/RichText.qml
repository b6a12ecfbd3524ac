import QtQuick

// Markup with links, for the application's own texts only. Handle `linkActivated`.
Paragraph {
    id: root

    textFormat: Text.StyledText
    linkColor: Theme.brand

    HoverHandler {
        cursorShape: root.hoveredLink === "" ? Qt.ArrowCursor : Qt.PointingHandCursor
    }
}
