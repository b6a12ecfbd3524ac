import QtQuick

Label {
    font: Theme.heading
    Accessible.role: Accessible.Heading
}
