import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

ColumnLayout {
    id: view

    required property var controller
    readonly property bool renaming: controller.renamed !== ""

    function save() {
        const creates = !renaming;
        controller.SaveClick(name.text);
        if (creates && !controller.naming)
            rows.contentY = 0;
    }

    spacing: Theme.gap

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ScrollColumn {
            id: rows

            anchors.fill: parent

            WidgetRows {
                spacing: Theme.gap
                model: view.controller.parameterItems
            }
        }
        EmptyHint {
            visible: view.controller.parameterItems.count === 0 && height <= parent.height
            glyph: "calculate"
            text: qsTrId("dsc_world_no_variables")
        }
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        visible: view.controller.naming
        color: Theme.line
    }
    Label {
        Layout.fillWidth: true
        visible: view.controller.naming
        color: name.wrong ? Theme.danger : Theme.ink
        text: name.wrong ? qsTrId("dsc_variable_name_taken") : view.renaming ? qsTrId("lbl_new_name_for") + " " + view.controller.renamed : qsTrId("btn_new_variable")
    }
    TextField {
        id: name

        objectName: "variableName"
        Layout.fillWidth: true
        visible: view.controller.naming
        placeholderText: qsTrId("lbl_variable_name")
        wrong: visible && text !== "" && view.controller.IsNameTaken(text)
        onAccepted: view.save()
        onVisibleChanged: {
            focus = false;
            text = visible ? view.controller.renamed : "";
            if (visible) {
                forceActiveFocus();
                selectAll();
            }
        }
    }
    RowLayout {
        visible: view.controller.naming && !view.renaming
        spacing: Theme.gap

        Label {
            Layout.fillWidth: true
            text: qsTrId("lbl_dsp_type")
        }
        Dropdown {
            objectName: "newType"
            name: qsTrId("lbl_dsp_type")
            widget: view.controller.typeDropdown
        }
    }
    RowLayout {
        visible: view.controller.naming
        spacing: Theme.gap

        Button {
            objectName: "cancel"
            Layout.fillWidth: true
            text: qsTrId("btn_cancel")
            cancels: true
            onClicked: view.controller.CancelClick()
        }
        Button {
            objectName: "save"
            Layout.fillWidth: true
            kind: Button.Main
            text: qsTrId("btn_save")
            enabled: name.text.trim() !== ""
            onClicked: view.save()
        }
    }
    RowLayout {
        visible: !view.controller.naming
        spacing: Theme.gap

        Button {
            objectName: "newVariable"
            Layout.fillWidth: true
            kind: Button.Tinted
            glyph: "add"
            text: qsTrId("btn_new_variable")
            onClicked: view.controller.CreateNewClick()
        }
        Button {
            objectName: "edit"
            enabled: view.controller.parameterItems.count > 0
            text: qsTrId(view.controller.editMode ? "lbl_done" : "btn_edit_param")
            onClicked: view.controller.EditClick()
        }
    }
}
