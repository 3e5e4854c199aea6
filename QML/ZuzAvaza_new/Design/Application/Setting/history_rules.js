.pragma library

// Rules of the temperature-history chart, apart from the drawing so that
// tests can call them. The link gives tenths of a degree Celsius.

var spanSeconds = 30 * 60
// Lowest line of the temperature axis, in either unit.
var axisFloor = 0

// A reported value (tenths of °C) in the unit shown: 0 °C, 1 °F.
function shown(tenths, unit) {
    var c = tenths / 10
    return unit === 1 ? c * 1.8 + 32 : c
}

// Flat pairs (measured, set, ...) newest first -> two series in the unit shown;
// a silent second is null in both.
function series(points, unit) {
    var measured = []
    var set = []
    for (var i = 0; i + 1 < points.length; i += 2) {
        var m = points[i], s = points[i + 1]
        var ok = typeof m === "number" && typeof s === "number"
        measured.push(ok ? shown(m, unit) : null)
        set.push(ok ? shown(s, unit) : null)
    }
    return { measured: measured, set: set }
}

// Grid of the temperature axis: round steps around every value with some room
// above and below, or a working range when there is nothing to show yet.
function axis(lists, unit) {
    var step = unit === 1 ? 100 : 50
    var lo = Infinity, hi = -Infinity
    for (var l = 0; l < lists.length; ++l) {
        for (var i = 0; i < lists[l].length; ++i) {
            var v = lists[l][i]
            if (v === null)
                continue
            lo = Math.min(lo, v)
            hi = Math.max(hi, v)
        }
    }
    if (lo === Infinity)
        return unit === 1 ? { lo: 0, hi: 500, step: step } : { lo: 0, hi: 250, step: step }
    // A curve on the top or bottom line would hide in the frame.
    lo = Math.floor((lo - step / 10) / step) * step
    hi = Math.ceil((hi + step / 10) / step) * step
    // A platen is never below freezing: a set point of 0 (heater off) or a
    // reading near 0 would otherwise open the axis down to -50 with nothing there.
    lo = Math.max(lo, axisFloor)
    hi = Math.max(hi, lo + step)
    return { lo: lo, hi: hi, step: step }
}

// The newest value of a series as shown, "---" for a silent second or none.
function latestText(list, suffix) {
    if (list.length === 0 || list[0] === null)
        return "---"
    return Math.round(list[0]) + suffix
}

function hasData(list) {
    for (var i = 0; i < list.length; ++i) {
        if (list[i] !== null)
            return true
    }
    return false
}
