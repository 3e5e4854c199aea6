.pragma library

// Editing and confirm rules of the on-screen keyboards. An edit state is
// { text, selStart, selEnd, cursor }; every function returns { text, cursor }.

function removeSelection(s) {
    if (s.selEnd > s.selStart)
        return { text: s.text.slice(0, s.selStart) + s.text.slice(s.selEnd), cursor: s.selStart }
    return { text: s.text, cursor: s.cursor }
}

// A character key replaces the selection, then inserts at the cursor.
function insertKey(s, chars) {
    var r = removeSelection(s)
    return { text: r.text.slice(0, r.cursor) + chars + r.text.slice(r.cursor), cursor: r.cursor + chars.length }
}

// Delete takes the selection only when it holds more than one character,
// otherwise the character before the cursor.
function deleteKey(s) {
    if (s.selEnd - s.selStart > 1)
        return removeSelection(s)
    if (s.cursor <= 0)
        return { text: s.text, cursor: 0 }
    return { text: s.text.slice(0, s.cursor - 1) + s.text.slice(s.cursor), cursor: s.cursor - 1 }
}

function clearKey() {
    return { text: "", cursor: 0 }
}

// Label and inserted text of a name-keyboard letter key; digits and "_" stay.
function caseOf(label, caps) {
    return caps ? label.toUpperCase() : label.toLowerCase()
}

function clamp(n, lo, hi) {
    return Math.min(hi, Math.max(lo, n))
}

// What confirm writes into the target for the line's text and the target's
// input id: { write: bool, text }. Ids 1..5 are the temperature-control fields
// with their ranges and defaults; ids of 1000 and more take the text as typed;
// any other id takes the integer read from the front of the text. A text that
// gives no number leaves such a target unchanged (write false).
function confirmValue(text, inputId) {
    var id = String(inputId)
    var idNum = Number(id)
    if (id !== "" && !isNaN(idNum) && idNum >= 1000)
        return { write: true, text: text === "" ? "0" : text }

    var n = text === "" ? 0 : parseInt(text, 10)
    var none = isNaN(n)
    switch (id) {
    case "1":
        return { write: true, text: String(none ? 0 : clamp(n, -50, 50)) }
    case "2":
        return { write: true, text: String(none ? 1 : clamp(n, 1, 500)) }
    case "3":
        return { write: true, text: String(none ? 50 : clamp(n, 50, 200)) }
    case "4":
        return { write: true, text: String(none ? 1 : clamp(n, 1, 10)) }
    case "5":
        return { write: true, text: String(none ? 1 : clamp(n, 0, 10)) }
    }
    if (none)
        return { write: false, text: "" }
    return { write: true, text: String(n) }
}
