import QtQuick
import Zavvo.Ui

// What someone agrees to by signing up, with links to the two pages.
RichText {
    required property var signUpPanel

    text: qsTrId("dsc_signup_agree")
    font: Theme.small
    color: Theme.soft
    onLinkActivated: link => {
        if (link === "link_terms")
            signUpPanel.OnTermsClick();
        else if (link === "link_privacy_policy")
            signUpPanel.OnPrivacyClick();
    }
}
