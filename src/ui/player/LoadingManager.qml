import QtQuick
import QtQuick.Layouts

Item {
    id: root

    required property var controller
    readonly property var scores: controller.leaderboardHolder
    readonly property bool hasScores: scores.items.length > 0
    // Too narrow for the scores to stand beside the project.
    readonly property bool narrow: width < height || width < Theme.playerCardWidth + Theme.panelWidth + 3 * Theme.margin

    Button {
        objectName: "pause"
        x: Theme.margin
        y: Theme.margin
        kind: Button.Paper
        borderColor: Theme.line
        borderWidth: Theme.outline
        glyph: "pause"
        tip: qsTrId("btn_pause")
        visible: !root.controller.loadingScreen
        onClicked: root.controller.Pause(false)
    }
    Scrim {
        objectName: "loadingScreen"
        visible: root.controller.loadingScreen
        color: root.controller.loaded ? Theme.scrim : Theme.night

        Button {
            id: back

            objectName: "back"
            x: Theme.margin
            y: Theme.margin
            kind: Button.Paper
            glyph: "arrow_back"
            tip: qsTrId("btn_back_to_games")
            onClicked: root.controller.ReturnToMenu()
        }
        Button {
            objectName: "showScores"
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            y: Theme.margin
            kind: Button.Paper
            glyph: "emoji_events"
            iconColor: Theme.whenInk
            text: qsTrId("lbl_top_scores")
            visible: root.narrow && root.hasScores
            onClicked: root.scores.ShowWindow()
        }
        ProjectSummary {
            id: summary

            readonly property real highest: back.y + back.height + Theme.gap
            readonly property real scoresRoom: root.hasScores && !root.narrow ? Theme.panelWidth + Theme.margin : 0

            x: Math.round((parent.width - width - scoresRoom) / 2)
            y: Math.max(highest, Math.round((parent.height - height) / 2))
            width: Math.min(Theme.playerCardWidth, parent.width - 2 * Theme.margin)
            height: Math.min(implicitHeight, parent.height - highest - Theme.margin)
            controller: root.controller
        }
        AnimatedWindow {
            x: root.narrow ? summary.x : summary.x + summary.width + Theme.margin
            y: summary.y
            width: root.narrow ? summary.width : Theme.panelWidth
            height: summary.height
            window: root.narrow ? root.scores.leaderboardWindow : null

            LeaderboardHolder {
                anchors.fill: parent
                controller: root.scores
                closable: root.narrow
                visible: root.hasScores
            }
        }
    }
}
