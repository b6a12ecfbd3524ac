pragma Singleton
import QtQuick

QtObject {
    // The item's bounds in the window.
    function getScreenSpaceRect(item) {
        return item.mapToItem(null, 0, 0, item.width, item.height);
    }

    function isWithinRect(item, rect) {
        const own = getScreenSpaceRect(item);
        return own.left >= rect.left && own.top >= rect.top && own.right <= rect.right && own.bottom <= rect.bottom;
    }

    // Whether the item is shown, and all of it inside the window.
    function isVisible(item) {
        let root = item;
        while (root.parent)
            root = root.parent;
        return item.visible && isWithinRect(item, getScreenSpaceRect(root));
    }
}
