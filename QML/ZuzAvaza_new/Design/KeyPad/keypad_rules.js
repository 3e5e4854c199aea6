.pragma library
// Rules of the numeric key-pad pages (temperature, time, pressure), kept apart
// from the QML so they can be tested directly.
// kind: "temp", "time" or "press"; wizard: the new-material steps instead of the
// work-screen pages; unit: 0 °C, 1 °F.

function intOf(text) {
    return parseInt(String(text), 10);
}

function isBlank(text) {
    return String(text).trim().length === 0;
}

// Longest entry the value box takes. Every valid value has at most three
// digits; the cap keeps the text inside its box and the unit conversions in
// plain digits (very large numbers would print with an exponent).
var maxDigits = 6;

function toF(c) { return c * 1.8 + 32; }
function toC(f) { return (f - 32) / 1.8; }

// What the pads let an operator store: temperatures in °C (typed in °F within
// tempF), press times in seconds, pressures in psi. The new-material wizard
// takes any time up to the maximum (0 keeps a segment unused).
var limits = {
    temp: { min: 0, max: 220 },
    tempF: { min: 32, max: 428 },
    time: { min: 1, max: 999 },
    press: { min: 30, max: 70 }
};

function clamp(v, lo, hi) {
    if (v > hi) return hi;
    if (v < lo) return lo;
    return v;
}

// Text shown when the page opens (all of it selected).
function startText(kind, wizard, stored, unit) {
    var s = (stored === undefined || stored === null || String(stored) === "")
            ? (kind === "temp" ? "180" : "80") : String(stored);
    if (kind !== "temp")
        return s;
    var c = parseFloat(s);
    if (isNaN(c))
        return s;
    if (unit === 1)
        return String(Math.round(toF(c)));
    return wizard ? s : String(Math.round(c));
}

// Check while typing: may replace the whole text.
function typingCheck(kind, wizard, text) {
    var v = intOf(text);
    if (isNaN(v))
        return text;
    if (kind === "time" && !wizard) {
        if (v < 1) return "1";
        if (v >= limits.time.max) return String(limits.time.max);
    } else if (kind === "press") {
        if (v < 1) return "1";
        if (v >= limits.press.max) return String(limits.press.max);
    }
    return text;
}

// Value saved on confirm, as stored text; "" when the field is empty (refused).
function confirmValue(kind, wizard, text, unit) {
    if (isBlank(text))
        return "";
    var v = intOf(text);
    if (isNaN(v))
        v = 0;
    if (kind === "temp") {
        if (unit === 1)
            return toC(clamp(v, limits.tempF.min, limits.tempF.max)).toFixed(1);
        return String(wizard ? Math.min(v, limits.temp.max) : clamp(v, limits.temp.min, limits.temp.max));
    }
    if (kind === "time")
        return String(wizard ? Math.min(v, limits.time.max) : clamp(v, limits.time.min, limits.time.max));
    return String(clamp(v, limits.press.min, limits.press.max));
}

// True when text is a value the pads (work screen or wizard) could have stored
// for kind: digits only, one decimal for a temperature typed in °F, within the
// limits. Material files from elsewhere are checked with it before use.
function storedValueOk(kind, text) {
    var s = String(text);
    var form = kind === "temp" ? /^[0-9]{1,3}(\.[0-9])?$/ : /^[0-9]{1,3}$/;
    if (!limits[kind] || !form.test(s))
        return false;
    var v = parseFloat(s);
    var lo = kind === "time" ? 0 : limits[kind].min;
    return v >= lo && v <= limits[kind].max;
}

// Unit key: the field converted to the other unit, rounded to a whole number.
function switchUnitText(text, unit) {
    if (isBlank(text))
        return text;
    var v = parseFloat(text);
    if (isNaN(v))
        return text;
    return String(Math.round(unit === 1 ? toC(v) : toF(v)));
}

// Keys of the material file (and global store) the work-screen time page edits.
function timeKeys(side) {
    var n = intOf(side);
    if (n === 0) return { show: "m_nDestTimerL1", save: ["m_nDestTimer", "m_nDestTimerL1"] };
    if (n >= 1 && n <= 3) return { show: "m_nDestTimerL" + (n + 1), save: ["m_nDestTimerL" + (n + 1)] };
    if (n >= 4 && n <= 7) return { show: "m_nDestTimerR" + (n - 3), save: ["m_nDestTimerR" + (n - 3)] };
    return { show: "m_nDestTimer", save: ["m_nDestTimer"] };
}

// Key the work-screen pressure page edits.
function pressKey(side) {
    var n = intOf(side);
    if (n === 0) return "m_nDestPress";
    if (n === 1) return "m_nDestPressL";
    return "m_nDestPressR";
}

// Editing the field: returns { text, cursor } after a key.
// key: a digit, "del" or "clear".
function edit(text, selStart, selEnd, cursor, key) {
    var t = String(text);
    var a = Math.min(selStart, selEnd), b = Math.max(selStart, selEnd);
    if (key === "clear")
        return { text: "", cursor: 0 };
    if (key === "del") {
        if (b - a > 1)
            return { text: t.slice(0, a) + t.slice(b), cursor: a };
        if (cursor <= 0)
            return { text: t, cursor: 0 };
        return { text: t.slice(0, cursor - 1) + t.slice(cursor), cursor: cursor - 1 };
    }
    if (b > a) {
        t = t.slice(0, a) + t.slice(b);
        cursor = a;
    }
    if (t.length >= maxDigits)
        return { text: t, cursor: cursor };
    return { text: t.slice(0, cursor) + key + t.slice(cursor), cursor: cursor + key.length };
}
