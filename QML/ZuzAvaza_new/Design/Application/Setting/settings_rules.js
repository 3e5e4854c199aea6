.pragma library
// Rules of the settings pages, apart from the QML so tests can call them.

// The whole number a text holds, or NaN: "12", "-3", " 7 " read; "", "1e9x",
// "abc" do not. Values from the store are only trusted through this.
function wholeOf(text) {
    var s = String(text === undefined || text === null ? "" : text).trim()
    if (!/^[-+]?[0-9]+(\.[0-9]*)?$/.test(s))
        return NaN
    return Math.trunc(Number(s))
}

// A real number from the store or NaN.
function realOf(text) {
    var s = String(text === undefined || text === null ? "" : text).trim()
    if (!/^[-+]?([0-9]+(\.[0-9]*)?|\.[0-9]+)$/.test(s))
        return NaN
    return Number(s)
}

function clamp(v, lo, hi) {
    return Math.min(hi, Math.max(lo, v))
}

// Numeric key-pad pages of the settings: the range of each.
var ranges = {
    speed: { lo: 1, hi: 7 },
    delay: { lo: 1, hi: 9999 },
    qty: { lo: 0, hi: 99999 }
}

// Check while typing: below the range becomes its lowest value, at or above
// the top its top.
function typingCheck(kind, text) {
    var r = ranges[kind]
    var v = wholeOf(text)
    if (r === undefined || isNaN(v))
        return text
    if (v < r.lo) return String(r.lo)
    if (v >= r.hi) return String(r.hi)
    return text
}

// Value stored on confirm: empty counts as 0, then the range holds.
function confirmValue(kind, text) {
    var r = ranges[kind]
    var v = String(text).trim() === "" ? 0 : wholeOf(text)
    if (isNaN(v))
        v = 0
    return String(clamp(v, r.lo, r.hi))
}

// Text the page opens with: the stored whole number held in the range; a
// damaged value shows nothing (confirm then gives the lowest value).
function startText(kind, stored) {
    var r = ranges[kind]
    var v = wholeOf(stored)
    if (isNaN(v))
        return ""
    return String(clamp(v, kind === "qty" ? 0 : r.lo, r.hi))
}

// Planned quantity as the production pages use it: 0 when none or damaged.
function planQty(stored) {
    var v = wholeOf(stored)
    if (isNaN(v) || v <= 0)
        return 0
    return Math.min(v, ranges.qty.hi)
}

// The administrator fields of the machine-parameter page: keyboard input id,
// range and the value a text that is no number takes.
var adminFields = [
    { key: "m_dTemperatureOffset", inputId: "1", lo: -50, hi: 50, none: 0 },
    { key: "m_dTempPID_P", inputId: "2", lo: 1, hi: 500, none: 1 },
    { key: "m_dTempPID_S", inputId: "5", lo: 0, hi: 10, none: 1 }
]

// A stored administrator value made safe to send: a number held in range,
// or the field's value for no number. Returns the text to store.
function adminValue(field, stored) {
    var v = realOf(stored)
    if (isNaN(v) || !isFinite(v))
        return String(field.none)
    return String(clamp(v, field.lo, field.hi))
}

// Brightness as a whole number from the floor to 200; damaged shows the default 100.
// Below the floor the screen is too dark to find the slider again.
var brightFloor = 40
var brightMax = 200
function brightOf(stored) {
    var v = wholeOf(stored)
    if (isNaN(v))
        return 100
    return clamp(v, brightFloor, brightMax)
}

// Languages in the order of their numbers.
var languages = [
    { name: "中文(简体)", key: "CH_Simplified" },
    { name: "English", key: "EN" },
    { name: "Deutsch", key: "DE" },
    { name: "Français", key: "FR" },
    { name: "Español", key: "ES" },
    { name: "Português", key: "PT" },
    { name: "Język polski", key: "PO" }
]

function languageIndex(stored) {
    var v = wholeOf(stored)
    return isNaN(v) || v < 0 || v >= languages.length ? 0 : v
}

var wallpapers = ["壁纸1.png", "壁纸2.png", "壁纸3.png", "壁纸4.png", "壁纸5.png", "壁纸6.png", "壁纸7.png", "bk_0.png"]

// Administrator unlock. state: { taps, lockShown, passwordShown, unlocked }.
var adminPassword = "314725"
var tapsForLock = 5

function tapTitle(s) {
    var taps = s.taps + 1
    return { taps: taps, lockShown: s.lockShown || taps >= tapsForLock,
             passwordShown: s.passwordShown, unlocked: s.unlocked, wrong: false }
}

// The lock button; wrong is true when a wrong password was given.
function pressLock(s, password) {
    var n = { taps: s.taps, lockShown: s.lockShown, passwordShown: s.passwordShown,
              unlocked: s.unlocked, wrong: false }
    if (!s.lockShown)
        return n
    if (s.unlocked) {
        n.passwordShown = false
    } else if (!s.passwordShown) {
        n.passwordShown = true
    } else if (String(password) === adminPassword) {
        n.unlocked = true
        n.passwordShown = false
    } else {
        n.wrong = true
    }
    return n
}
