import QtQuick
import Zavvo.Ui

// The text's link number n, counted from 0, opens `links[n]`; the first opens nothing. Give each a target of its own.
RichText {
    property var links: []

    onLinkActivated: link => {
        const index = text.split("href=").slice(1).findIndex(rest => rest.startsWith(rest[0] + link + rest[0]));
        if (index >= 1 && index < links.length)
            Links.Open(links[index]);
    }
}
