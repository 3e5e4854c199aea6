.pragma library

// position: filled width / (bar width - knob width), 0..1.
function position(filledWidth, barWidth, knobWidth) {
    var span = barWidth - knobWidth
    if (span <= 0)
        return 0
    return Math.max(0, Math.min(1, filledWidth / span))
}

function roundTo(value, decimals) {
    var f = Math.pow(10, Math.max(0, decimals))
    return Math.round(value * f) / f
}

// Value of a knob position: maximum x position, rounded, then held in min..max.
function valueAt(pos, minValue, maxValue, decimals) {
    var v = roundTo(maxValue * pos, decimals)
    return Math.max(minValue, Math.min(maxValue, v))
}

// Knob position that shows a stored value.
function positionOf(value, maxValue) {
    if (!(maxValue > 0) || isNaN(value))
        return 0
    return Math.max(0, Math.min(1, value / maxValue))
}

function text(value, decimals) {
    return Number(value).toFixed(Math.max(0, decimals))
}
