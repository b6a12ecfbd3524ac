import QtQuick

// Text that is never read as markup, so it is safe for whatever a user or a stranger wrote. Elides unless it wraps.
Text {
    color: Theme.ink
    font: Theme.body
    textFormat: Text.PlainText
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
