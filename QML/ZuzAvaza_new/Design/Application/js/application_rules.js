.pragma library

// Rules of the application page: the material table, the choice of a
// material, the own-material list and the tile list of the second page.
// Labels are source texts; the pages translate them in the "Material" context.

var firstOwnNumber = 8
var columns = 4
var rowHeight = 190

// Presets in the order of their numbers 0 to 7.
var presets = [
    { key: "main_designer", label: QT_TRANSLATE_NOOP("Material", "主界面"), icon: "主界面.png" },
    { key: "DTF", label: QT_TRANSLATE_NOOP("Material", "DTF"), icon: "DTF.png" },
    { key: "HB", label: QT_TRANSLATE_NOOP("Material", "MDF"), icon: "MDF.png" },
    { key: "HTV", label: QT_TRANSLATE_NOOP("Material", "HTV"), icon: "HTV.png" },
    { key: "cloth", label: QT_TRANSLATE_NOOP("Material", "布艺"), icon: "布艺.png" },
    { key: "crystal", label: QT_TRANSLATE_NOOP("Material", "水晶"), icon: "水晶.png" },
    { key: "metal", label: QT_TRANSLATE_NOOP("Material", "金属板"), icon: "金属板.png" },
    { key: "slate", label: QT_TRANSLATE_NOOP("Material", "石板"), icon: "石板.png" }
]

var appDir = "qrc:/ZuzAvaza_new/Design/Application/"

// The menu tiles after the own materials, in this order.
var fixedTiles = [
    { key: "custom", label: QT_TRANSLATE_NOOP("Material", "添加材质"), icon: "自定义.png",
      page: appDir + "SelfMaterial/MaterialNameKeyboard.qml" },
    { key: "instruction", label: QT_TRANSLATE_NOOP("Material", "操作指南"), icon: "操作指南.png",
      page: appDir + "InstructionPage/InstructionPage.qml" },
    { key: "about_machine", label: QT_TRANSLATE_NOOP("Material", "关于本机"), icon: "关于本机.png",
      page: appDir + "AboutMachine/AboutMachine.qml" },
    { key: "user_information", label: QT_TRANSLATE_NOOP("Material", "用户信息"), icon: "用户.png",
      page: appDir + "UserInformation/UserInformation.qml" },
    { key: "setting", label: QT_TRANSLATE_NOOP("Material", "设置"), icon: "设置.png",
      page: appDir + "Setting/Setting.qml" },
    { key: "contact_us", label: QT_TRANSLATE_NOOP("Material", "售后"), icon: "售后.png",
      page: appDir + "ContactUs/ContactUs.qml" },
    { key: "USB_flash", label: QT_TRANSLATE_NOOP("Material", "U盘"), icon: "U盘.png",
      page: appDir + "UsbView/UsbView.qml" }
]

function toInt(text) {
    var v = parseInt(text, 10)
    return isNaN(v) ? 0 : v
}

function presetLabel(p) {
    return p >= 0 && p < presets.length ? qsTranslate("Material", presets[p].label) : ""
}

// Label of the material in use: the preset's, or the own material's name.
function materialLabel(number, name) {
    return number >= 0 && number < firstOwnNumber ? presetLabel(number) : name
}

function isBlank(name) {
    return String(name).trim() === ""
}

// The characters the name keyboard offers, which parameter management accepts.
function isSafeName(name) {
    return /^[0-9A-Za-z_]+$/.test(name)
}

// A preset chosen again counts as unchanged only when the same user chose it
// and the name in use is still the preset's: after the own material in use
// was deleted the number falls back to 0 while the controller keeps that
// material's values, so preset 0 must send its own.
function presetUnchanged(p, label, curUser, lastUser, curIndexText, curName) {
    return curUser === lastUser && toInt(curIndexText) === p && curName === label
}

// Own materials from the names of the folder's files: blank names are no materials.
function ownNames(files) {
    var out = []
    for (var i = 0; i < files.length; ++i) {
        var n = String(files[i])
        if (!isBlank(n))
            out.push(n)
    }
    return out
}

function ownNumber(i) {
    return i + firstOwnNumber
}

// Number of the own material in use after the list was (re)read: its place in
// the list, or 0 (preset) when its file is gone. Presets keep their number.
function numberInUse(curIndexText, curName, names) {
    var n = toInt(curIndexText)
    if (n < firstOwnNumber)
        return n
    var i = names.indexOf(curName)
    return i < 0 ? 0 : ownNumber(i)
}

// Tiles of the second page: own materials (they may be removed), then the menu.
function tileList(names) {
    var out = []
    for (var i = 0; i < names.length; ++i)
        out.push({ key: names[i], label: names[i], icon: "自定义材料.png", own: true, index: i, page: "" })
    for (var k = 0; k < fixedTiles.length; ++k) {
        var t = fixedTiles[k]
        out.push({ key: t.key, label: t.label, icon: t.icon, own: false, index: k, page: t.page })
    }
    return out
}

// Rows the second page scrolls through, and its content height in design units.
function rowCount(own) {
    return 2 + Math.floor(own / columns) + (own % columns !== 0 ? 1 : 0)
}

function contentHeight(own) {
    return rowHeight * rowCount(own) + 20
}
