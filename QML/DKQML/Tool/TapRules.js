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
