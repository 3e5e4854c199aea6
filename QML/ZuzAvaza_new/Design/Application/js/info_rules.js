.pragma library

// Rules of the production, information and USB pages, kept apart from the
// pages so tests can call them directly.

// Rows of the production list: entries that are exactly "date count".
function productionRows(entries) {
    var rows = []
    if (!entries)
        return rows
    for (var i = 0; i < entries.length; ++i) {
        var parts = String(entries[i]).split(" ")
        if (parts.length === 2 && parts[0] !== "" && parts[1] !== "")
            rows.push({ date: parts[0], count: parts[1] })
    }
    return rows
}

// Days of a month; February has 29 in every year divisible by 4.
function dayLimit(year, month) {
    var m = parseInt(month, 10)
    if ([1, 3, 5, 7, 8, 10, 12].indexOf(m) >= 0)
        return 31
    if (m === 2)
        return (parseInt(year, 10) % 4 === 0) ? 29 : 28
    return 30
}

// The day text after a change of year or month: lowered to the new limit.
function clampDay(day, year, month) {
    var d = parseFloat(day)
    var lim = dayLimit(year, month)
    return (!isNaN(d) && d > lim) ? String(lim) : String(day)
}

// Limits of the six clock fields.
var timeFields = [
    { key: "year", lo: 2000, hi: 2037 },
    { key: "month", lo: 1, hi: 12 },
    { key: "day", lo: 1, hi: 31 },
    { key: "hour", lo: 0, hi: 23 },
    { key: "minute", lo: 0, hi: 59 },
    { key: "second", lo: 0, hi: 59 }
]

// The clock text as typed, no leading zeros added.
function machineTimeText(f) {
    return f.year + "-" + f.month + "-" + f.day + " " + f.hour + ":" + f.minute + ":" + f.second
}

// The part after the only dot of a name; "" when there is none or several.
function extensionOf(name) {
    var parts = String(name).split(".")
    return parts.length === 2 ? parts[1] : ""
}

function isPdf(name) {
    var ext = extensionOf(name)
    return ext === "pdf" || ext === "PDF"
}

function fileIcon(name) {
    var ext = extensionOf(name)
    if (ext === "pdf" || ext === "PDF")
        return "pdf.png"
    if (["jpg", "JPG", "bmp", "BMP", "png", "PNG"].indexOf(ext) >= 0)
        return "图片.png"
    return "文档.png"
}

// The USB rows: folders first, then files, each with its picture.
function usbRows(dirs, files) {
    var rows = []
    var i
    for (i = 0; dirs && i < dirs.length; ++i)
        rows.push({ name: String(dirs[i]), folder: true, icon: "文件夹.png" })
    for (i = 0; files && i < files.length; ++i)
        rows.push({ name: String(files[i]), folder: false, icon: fileIcon(files[i]) })
    return rows
}
