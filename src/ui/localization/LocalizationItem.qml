import QtQuick

Label {
    property string stringId

    text: qsTrId(stringId)
}
