.pragma library

// Rules of the user pages, free of the stores so tests can call them directly.

var kGuest = "Guest"
// Password a new account starts with, and what a reset keeps when the record
// holds none: the factory password of Guest.
var kDefaultPassword = "907815"
// A record without a password (missing or damaged info.ini): the login compares
// with a fixed four-digit default, the edit entry with a fixed one-digit one.
// Neither is the "0" both fields start with, so one tap on confirm opens nothing.
var kLoginDefault = "9078"
var kEditDefault = "9"
var kDefaultCreateTime = "2024-09-30 09:09:09"
// Read as the default of a missing key: no typed password can equal it.
var kMissing = "\u0001missing"

var kPresetCount = 8
var kWorkScreen = "qrc:/ZuzAvaza_new/ZuzAvazaDesigner.qml"
var kApplication = "qrc:/ZuzAvaza_new/Design/Application/ApplicationDesigner.qml"
var kPages = "qrc:/ZuzAvaza_new/Design/Application/UserInformation/"

function page(name) {
    return kPages + name + ".qml"
}

// What the name keyboard can type; anything else came from outside the panel.
function isTypable(name) {
    return /^[A-Za-z0-9_]+$/.test(name)
}

function isBlank(text) {
    return String(text).trim() === ""
}

// The stored password, or the given default when the record has none.
function passwordOf(stored, fallback) {
    return stored === kMissing ? fallback : stored
}

// The login compares the text as typed, the edit entry its trimmed text.
function loginMatches(typed, stored) {
    return String(typed) === passwordOf(stored, kLoginDefault)
}
function editMatches(typed, stored) {
    return String(typed).trim() === passwordOf(stored, kEditDefault)
}

// What a tap, double tap or hold on a list entry does: "switch" (Guest),
// "login", "edit", "add" or "" (nothing).
function gestureAction(name, kind, isAdd) {
    if (isAdd)
        return kind === "tap" ? "add" : ""
    if (name === kGuest)
        return kind === "tap" ? "switch" : ""
    if (kind === "tap")
        return "login"
    return (kind === "double" || kind === "hold") ? "edit" : ""
}

// Keys to write when the current user becomes name: the work screen sends the
// new user's material, and an own material (it lives in the old user's folder)
// gives way to preset 0, which every user has.
function switchKeys(name, materialIndex) {
    var keys = [["m_nNeedSetPara", "1"], ["m_nRunSide", "0"], ["m_curUserName", name]]
    if (Number(materialIndex) > 7) {
        keys.push(["m_strMaterialSelNameIndex", "0"])
        keys.push(["m_strMaterialSelName", "主界面"])
        keys.push(["m_nTabBarIndex", "0"])
    }
    return keys
}

// Why a name for a new or renamed account is refused ("empty", "untypable",
// "duplicate"), or "" when it is accepted. exists: a folder of that name is there.
function nameError(text, exists) {
    if (isBlank(text))
        return "empty"
    if (!isTypable(text))
        return "untypable"
    if (exists)
        return "duplicate"
    return ""
}

// Content height of the list: the users, the add button and room below.
function listContentHeight(users) {
    return 80 * (users + 3)
}
