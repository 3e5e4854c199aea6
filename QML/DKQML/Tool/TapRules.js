.pragma library

// Taps counted within one 300 ms window: one is a click, more a double click.
var kTapWindowMs = 300

function tapKind(count) {
    if (count === 1)
        return "click"
    if (count > 1)
        return "doubleclick"
    return ""
}

// A press whose finger moved this far is a drag, never a tap: about where a
// list starts to scroll.
var kDragPx = 10

function isDrag(dx, dy) {
    return Math.abs(dx) > kDragPx || Math.abs(dy) > kDragPx
}
