import QtQuick 2.15
import QtQuick.Window 2.15

// Keeps the control that takes the keyboard focus inside a scrolling area
// in view: Tab must never move the focus to a control the user cannot see.
// Only focus moves within content are followed; the rest of the window is
// left alone.
Item {
    id: follower
    // The scrolling area and the item whose children it scrolls (the
    // content column of a scroll view, a list's contentItem).
    property Flickable flickable: null
    property Item content: null
    // Room kept between the focused control and the area's edge.
    property real margin: 8

    readonly property Item focused: Window.activeFocusItem
    onFocusedChanged: reveal(focused)

    function inside(item) {
        for (var walk = item; walk; walk = walk.parent) {
            if (walk === content)
                return true
        }
        return false
    }

    function reveal(item) {
        if (!flickable || !content || !item || !inside(item))
            return
        var area = item.mapToItem(content, 0, 0, item.width, item.height)
        var top = flickable.contentY
        var visibleHeight = flickable.height
        var target = top
        if (area.y - margin < top)
            target = area.y - margin
        else if (area.y + area.height + margin > top + visibleHeight)
            target = area.y + area.height + margin - visibleHeight
        // A list's content may start above zero (originY).
        var first = flickable.originY
        var last = first + Math.max(0, flickable.contentHeight - visibleHeight)
        flickable.contentY = Math.max(first, Math.min(target, last))
    }
}
