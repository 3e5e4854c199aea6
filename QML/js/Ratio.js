.pragma library

// Scale of the 800 x 480 design for a window of width x height. Fonts and radii
// follow the smaller scale, and grow only by 30 % of an enlargement.
function showRatios(width, height) {
    var w = width / 800
    var h = height / 480
    var mn = Math.min(w, h)
    var mx = Math.max(w, h)
    if (mn > 1)
        mn = 1 + (mn - 1) * 0.3
    return { w: w, h: h, min: mn, max: mx }
}
