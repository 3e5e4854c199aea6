.pragma library

// Branching rules of the work screen, kept out of the QML so they can be
// tested on their own. Temperatures arrive from the controller in tenths of °C.

var maxSegments = 4

// Bottom-bar run states.
var Idle = 0
var Busy = 1
var Running = 2

function intPart(x) {
    return x < 0 ? Math.ceil(x) : Math.floor(x)
}

// A text that is no number reads as 0.
function toNumber(text) {
    var v = parseFloat(text)
    return isNaN(v) ? 0 : v
}

function toInt(text) {
    var v = parseInt(text, 10)
    return isNaN(v) ? 0 : v
}

function unitSuffix(unit) {
    return unit === 1 ? "℉" : "℃"
}

// Set point as shown: whole °C, or °F rounded.
function setTemperatureValue(dest, unit) {
    return unit === 1 ? Math.round(dest * 1.8 + 32) : intPart(dest)
}

function setTemperatureText(dest, unit) {
    return setTemperatureValue(dest, unit) + unitSuffix(unit)
}

// Shown actual temperature and whether the set point has just been reached.
// Locked: the set point is shown while the reading stays within the band.
// Unlocked: the reach window depends on the direction (heating or cooling).
function actualTemperature(raw, dest, unit, locked, heating) {
    var t = raw / 10
    var a, d, band
    if (unit === 1) {
        a = Math.round(Math.round((t * 1.8 + 32) * 10) / 10)
        d = Math.round(dest * 1.8 + 32)
        band = 18
    } else {
        a = intPart(t)
        d = intPart(dest)
        band = 10
    }
    if (locked)
        return { value: (a >= d - band && a <= d + band) ? d : a, reached: false }
    var reached = heating ? (a >= d && a <= d + 1) : (a >= d - 1 && a <= d)
    return { value: reached ? d : a, reached: reached }
}

function clampPercent(p) {
    if (isNaN(p))
        return 0
    return Math.max(0, Math.min(100, p))
}

// Temperature bar: whole percent of the set point, at most 100.
function temperatureRate(raw, dest) {
    var r = raw / 10 / dest * 100
    if (!isFinite(r))
        return r > 0 ? 100 : 0
    return clampPercent(intPart(r))
}

// Time bar: percent left of the segment now counting, one decimal; full when idle.
function secondRate(run, n, destCount) {
    if (!run)
        return 100
    var r = n / destCount * 100
    if (isNaN(r))
        return 100
    if (!isFinite(r))
        return 100
    return Math.round(r * 10) / 10
}

// Width of the dark cover over a bar, in percent.
function coverPercent(rate) {
    return clampPercent(100 - rate)
}

// Countdown by counter mode and station. Returns null while the head is at
// neither station (counters stay). left/right are the values of the left and
// right counters (common counter: the left-station and right-station views).
function countdown(separate, side, run, n, timesL, timesR, idL, idR) {
    if (side !== 0 && side !== 1)
        return null
    var l = timesL[idL]
    var r = separate ? timesR[idR] : timesL[idR]
    if (side === 0)
        return { follow: 0, left: run ? n : l, right: r, destCount: l }
    return { follow: 1, left: l, right: run ? n : r, destCount: r }
}

// Common counter: the view of the station the head moved to.
function stationView(side, timesL, idL, idR) {
    return {
        showL: side === 0,
        left: timesL[idL],
        right: timesL[idR],
        destCount: side === 0 ? timesL[idL] : timesL[idR]
    }
}

// A damaged material file must not leave a station without segments or
// point past the four of them.
function segmentCount(text) {
    return Math.max(1, Math.min(maxSegments, toInt(text)))
}

function segmentIndex(text) {
    var i = toInt(text)
    return i < 0 || i >= maxSegments ? 0 : i
}

function canAdd(count) {
    return count < maxSegments
}

function canDelete(count) {
    return count > 1
}

// Width of one button of a segment row, 10 units apart; "+" takes a place
// while the row is not full.
function segmentButtonWidth(rowWidth, count, gap) {
    if (count >= maxSegments)
        return (rowWidth - (maxSegments - 1) * gap) / maxSegments
    return (rowWidth - count * gap) / (count + 1)
}

function timerKey(side, index) {
    return (side === 1 ? "m_nDestTimerR" : "m_nDestTimerL") + (index + 1)
}

// Removing segment index of a station. The later times move down one place
// and the freed last place gets 0; the selection stays on the same segment,
// or on the new last one when the selected last one went. A station keeps at
// least one segment. Returns null when nothing is to be deleted; otherwise
// the new count, selection and four times, and the key range [from, to]
// (segment indices) whose stored times changed.
function deleteSegment(times, count, selected, index) {
    if (index < 0 || index >= count || count <= 1)
        return null
    var t = []
    var k
    for (k = 0; k < maxSegments; ++k)
        t.push(k < times.length ? times[k] : 0)
    var n = count - 1
    for (k = index; k < n; ++k)
        t[k] = t[k + 1]
    t[n] = 0
    var sel = selected
    if (selected === index)
        sel = index === count - 1 ? n - 1 : index
    else if (selected > index)
        sel = selected - 1
    return { count: n, selected: sel, times: t, from: index, to: n }
}

// Production count without a plan: modulo 99999 above 99999 (100000 shows 1).
function countText(c) {
    var v = intPart(c)
    if (v > 99999)
        v = v % 99999
    return String(v)
}

function planText(c, planned) {
    return intPart(c) + "/" + planned
}

// A production plan that is active and reached refuses Start.
function startRefused(useProductionSet, productionDone) {
    return toInt(useProductionSet) === 1 && toInt(productionDone) === 1
}

// Keys of the bottom bar by run state, run mode (1 fully automatic) and
// whether the head is at a station.
function bottomKeys(state, runMode, ready) {
    return {
        startVisible: state === Idle,
        startEnabled: state === Idle && runMode === 1,
        stopVisible: state !== Idle,
        resetEnabled: state === Idle,
        moveRightVisible: ready,
        moveRightEnabled: state === Idle,
        modeEnabled: state !== Running,
        appEnabled: state !== Running
    }
}

// The bottom bar's state after a work-state report.
function stateAfterReport(bRun) {
    return bRun ? Running : Idle
}

// Controls of the middle area and the top bar while work is in progress.
function workControls(run) {
    return {
        temperature: !run,
        countdown: !run,
        pressure: true,
        production: !run,
        material: true
    }
}

// Alarm code -> what the overlay does: "error" (panel with a code), "curtain",
// "reset" (one-time message box), "plan" (one-time question), "clear" or "".
function alarmKind(n) {
    switch (n) {
    case 0: return "clear"
    case 1: case 2: case 5: case 7: return "error"
    case 6: return "curtain"
    case 8: return "reset"
    case 9: return "plan"
    default: return ""
    }
}

function alarmCode(n) {
    return (n < 10 && n >= 0 ? "0" : "") + n
}

// Current material file as path, folder and file for the path-file store.
// The number chooses preset or own material; the preset file takes the raw
// index text, which defaults differently ("1") than the number ("0").
function materialFile(configPath, user, number, indexText, name) {
    var base = configPath + "TechLibrary/MainMaterial"
    if (number < 8)
        return { path: base, folder: user, file: indexText + ".ini" }
    return { path: base + "/" + user, folder: "SelfMaterial", file: name + ".ini" }
}

// The material in use as the global store names it; get(key, default) reads
// the store. Every page that touches the current material goes through here,
// so a store without the material keys (first start) means 1.ini everywhere.
function currentMaterialFile(configPath, get) {
    return materialFile(configPath, get("m_curUserName", "Guest"),
                        toInt(get("m_strMaterialSelNameIndex", "0")),
                        get("m_strMaterialSelNameIndex", "1"),
                        get("m_strMaterialSelName", "M1"))
}

function isOwnMaterial(number) {
    return number >= 8
}
