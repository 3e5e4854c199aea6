.pragma library

// Character filter of the input fields. Mode 1 keeps digits, points and a minus
// sign in the first place; mode 2 digits and points; any other mode leaves the
// text alone.
function filterText(text, mode) {
    if (mode !== 1 && mode !== 2)
        return text
    var out = ""
    for (var i = 0; i < text.length; ++i) {
        var c = text.charAt(i)
        if ((c >= "0" && c <= "9") || c === ".")
            out += c
        else if (c === "-" && mode === 1 && i === 0)
            out += c
    }
    if (out.charAt(0) === ".")
        out = out.substring(1)
    if (out.length === 2 && out.charAt(0) === "0" && out.charAt(1) !== ".")
        out = out.substring(1)
    return out
}

// A number outside min..max becomes the bound; a text that is no number yet
// ("", "-") is left for the operator to finish.
function limitValue(text, minValue, maxValue) {
    var v = parseFloat(text)
    if (isNaN(v))
        return text
    if (v > maxValue)
        return String(maxValue)
    if (v < minValue)
        return String(minValue)
    return text
}
