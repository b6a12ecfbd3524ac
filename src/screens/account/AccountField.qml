import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

// Edits the property of an AccountPanel that its `objectName` names.
TextField {
    id: field

    required property var panel
    // Shown as dots, with a button to peek.
    property bool secret: false

    Layout.fillWidth: true
    text: panel[objectName] ?? ""
    wrong: panel.wrongFields.includes(objectName)
    rightPadding: secret ? peek.width : Theme.spacing
    echoMode: secret && !peek.peeking ? TextInput.Password : TextInput.Normal
    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | (secret ? Qt.ImhSensitiveData : 0)
    onPressed: panel.OnFieldEdited(objectName)
    onTextEdited: {
        panel[objectName] = text;
        panel.OnFieldEdited(objectName);
    }
    onVisibleChanged: peek.peeking = false

    Button {
        id: peek

        property bool peeking: false

        objectName: "peek"
        anchors.right: parent.right
        visible: field.secret
        kind: Button.Flat
        glyph: peeking ? "visibility_off" : "visibility"
        iconColor: Theme.soft
        tip: qsTrId(peeking ? "btn_hide_password" : "btn_show_password")
        onClicked: peeking = !peeking
    }
}
