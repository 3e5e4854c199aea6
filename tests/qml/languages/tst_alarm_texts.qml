import QtQuick 2.12
import QtTest 1.2
import "../ui"

// Alarm and status texts are read whole in every language: no text is wider
// (or taller) than the box it sits in. Languages without a translation show
// the Chinese source texts.
UiCase {
    name: "AlarmTexts"

    function languages() {
        var out = [{ tag: "source", file: "" }]
        var files = panel.language_files()
        for (var i = 0; i < files.length; ++i)
            out.push({ tag: files[i].replace(/^.*Translate_/, "").replace(".qm", ""), file: files[i] })
        return out
    }

    function cleanup() {
        closeWindow()
        cpp_signal.update_zuzavaza_ErrorMsg(0)
        cpp_signal.update_zuzavaza_EmergencyForm(false)
        cpp_signal.update_zuzavaza_SetPrdDoneForm(false)
        cpp_signal.update_zuzavaza_ReadyForm(false)
        panel.use_language("")
    }

    function textsOf(item, out) {
        for (var i = 0; i < item.children.length; ++i) {
            var c = item.children[i]
            if (c.visible && c.text !== undefined && c.contentWidth !== undefined && c.font !== undefined)
                out.push(c)
            textsOf(c, out)
        }
        return out
    }

    // Every text inside its parent box, and its letters inside the text.
    function verifyFits(what, box) {
        var texts = textsOf(box, [])
        verify(texts.length > 0, what)
        for (var i = 0; i < texts.length; ++i) {
            var t = texts[i]
            var p = t.mapToItem(box, 0, 0)
            var label = what + " \"" + t.text + "\""
            verify(t.text.length > 0, label + " is empty")
            verify(t.contentWidth <= t.width + 0.5, label + ": " + t.contentWidth + " wide in " + t.width)
            verify(t.contentHeight <= t.height + 0.5, label + ": " + t.contentHeight + " high in " + t.height)
            verify(p.x >= -0.5 && p.x + t.width <= box.width + 0.5, label + " leaves its box sideways")
            verify(p.y >= -0.5 && p.y + t.height <= box.height + 0.5, label + " leaves its box")
            verify(!t.truncated, label + " is cut")
        }
    }

    function panelBox(objectName) {
        var p = findChild(win.alarmLayer.item, objectName)
        verify(p !== null, objectName)
        verify(p.visible, objectName + " shown")
        // The framed box holds the texts.
        return p.children[1]
    }

    function test_alarm_texts_fit_data() {
        return languages()
    }

    function test_alarm_texts_fit(row) {
        verify(panel.use_language(row.file), row.file)
        openWindow()
        if (row.tag === "EN") {
            // The translation is in use, or this test would check nothing new.
            cpp_signal.update_zuzavaza_EmergencyForm(true)
            compare(textsOf(panelBox("emergencyPanel"), [])[0].text, "EMERGENCY STOP")
            cpp_signal.update_zuzavaza_EmergencyForm(false)
        }

        var codes = [1, 2, 5, 7]
        for (var i = 0; i < codes.length; ++i) {
            cpp_signal.update_zuzavaza_ErrorMsg(codes[i])
            verifyFits("E0" + codes[i], panelBox("errorPanel"))
            if (codes[i] === 2) {
                // A rise of 40 ℃ is a rise of 72 ℉, not the temperature 104 ℉.
                var rise = textsOf(panelBox("errorPanel"), []).map(function(t) { return t.text }).join(" ")
                verify(rise.indexOf("40℃/72°F") >= 0 && rise.indexOf("104") < 0, rise)
            }
        }
        cpp_signal.update_zuzavaza_ErrorMsg(6)
        verifyFits("light curtain", panelBox("curtainPanel"))
        cpp_signal.update_zuzavaza_ErrorMsg(0)

        cpp_signal.update_zuzavaza_EmergencyForm(true)
        verifyFits("emergency stop", panelBox("emergencyPanel"))
        cpp_signal.update_zuzavaza_EmergencyForm(false)

        cpp_signal.update_zuzavaza_SetPrdDoneForm(true)
        verifyFits("plan reached", panelBox("prdDonePanel"))
        cpp_signal.update_zuzavaza_SetPrdDoneForm(false)

        cpp_signal.update_zuzavaza_ReadyForm(true)
        var ready = findChild(win, "readyFormLayer").item
        verifyFits("preparing", ready)
        cpp_signal.update_zuzavaza_ReadyForm(false)
        win.readyOverlay.visible = true
        verifyFits("preparing after a language change", win.readyOverlay)
        win.readyOverlay.visible = false

        // The counter-mode label beside the check box of the work screen.
        var label = findChild(win.pageArea.children[0], "modeLabel")
        verify(label !== null)
        verify(label.contentWidth <= label.width + 0.5, label.text + ": " + label.contentWidth)
        verify(label.contentHeight <= label.height + 0.5, label.text + ": " + label.contentHeight)
    }
}
