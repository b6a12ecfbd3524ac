import QtQuick

// A MouseArea that keeps the wheel, except inside a list, which still scrolls by it. Lists take drags by themselves.
MouseArea {
    function scroll() {
        let item = parent;
        while (item && !(item instanceof Flickable))
            item = item.parent;
        return item;
    }

    onWheel: wheel => wheel.accepted = !scroll()
}
