import QtQuick
import Zavvo.Ui

// Opens the address of a clicked link in the browser.
RichText {
    onLinkActivated: link => Links.Open(link)
}
