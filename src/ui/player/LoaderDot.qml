import QtQuick

Rectangle {
    property bool lit: false

    width: Theme.spacing
    height: width
    radius: width / 2
    scale: lit ? 1.25 : 0.75
}
