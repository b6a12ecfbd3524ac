import Zavvo.Editor

SavePrompt {
    message: qsTrId("dsc_save_before_home")
}
