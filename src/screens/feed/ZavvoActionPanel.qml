import QtQuick
import Zavvo.Ui

Row {
    id: root
    required property var controller

    spacing: Theme.gap

    Button {
        objectName: "edit"
        widget: root.controller.editButton
        glyph: "edit"
        text: qsTrId("btn_edit_project")
        visible: root.controller.own
        onClicked: root.controller.OnEditClick()
    }
    Button {
        objectName: "remix"
        widget: root.controller.remixButton
        glyph: "shuffle"
        text: qsTrId("btn_remix_project")
        visible: !root.controller.own
        onClicked: root.controller.OnRemixClick()
    }
    Button {
        objectName: "like"
        glyph: root.controller.liked ? "favorite" : "favorite_border"
        tip: qsTrId("btn_like_project")
        visible: !root.controller.own
        onClicked: root.controller.OnLikeClick()
    }
    Button {
        objectName: "share"
        glyph: "share"
        tip: qsTrId("btn_share_project")
        visible: root.controller.published
        onClicked: root.controller.Share()
    }
    Button {
        objectName: "flag"
        glyph: "flag"
        tip: qsTrId("btn_flag_project")
        visible: !root.controller.own
        onClicked: root.controller.OnFlagClick()
    }
    Button {
        objectName: "delete"
        glyph: "delete"
        iconColor: Theme.danger
        tip: qsTrId("btn_delete")
        visible: root.controller.own && root.controller.published
        onClicked: root.controller.OnDeleteClick()
    }
}
