import QtQuick 2.12
import QtTest 1.2
import DKQML 1.0

Item {
    id: tc
    width: 800
    height: 480

    JButton_Text { id: textButton; x: 10; y: 10; width: 120; height: 50; btn_text: "T" }
    JCheckBox { id: check; x: 150; y: 10; width: 150; height: 40; tag: "C"; para_name: "ui_test_check" }
    JSwitchTwo_Button { id: switcher; x: 320; y: 10; width: 200; height: 50; btn0_text: "A"; btn2_text: "B" }
    JColor_Icon { id: colorIcon; x: 540; y: 10; width: 50; height: 50 }
    JButton_Icon_Text { id: iconButton; x: 600; y: 10; width: 80; height: 80; tag: "I" }
    JButton_Icon_Text_RM { id: rmButton; x: 690; y: 10; width: 100; height: 100; useRMrect: true }
    JInput_Suffix { id: input; x: 10; y: 120; width: 300; height: 50; tag: "V"; suffix: "s" }
    JSlider_3 { id: slider; x: 10; y: 200; width: 400; height: 60; min_value: 0; max_value: 200; para_name: "ui_test_slider" }
    JText { id: text; x: 420; y: 200; width: 300; height: 40; tag: "L"; para_name: "ui_test_text" }
    JTabBar {
        id: tabs
        x: 10; y: 300
        JTabButton { width: 100; height: 40; btn_text: "one" }
        JTabButton { width: 100; height: 40; btn_text: "two" }
    }

    TestCase {
        name: "DKQML"
        when: windowShown

        SignalSpy { id: clickSpy; target: textButton; signalName: "click" }
        SignalSpy { id: doubleSpy; target: textButton; signalName: "doubleclick" }

        function sentTo(target) {
            return Array.prototype.slice.call(cpp_tool.sent(target))
        }

        function test_double_tap_then_single_tap() {
            clickSpy.clear()
            doubleSpy.clear()
            mouseDoubleClickSequence(textButton)
            wait(450)
            compare(clickSpy.count, 0)
            verify(doubleSpy.count >= 1)
            mouseClick(textButton)
            // The click comes once the 300 ms tap window has closed.
            compare(clickSpy.count, 0)
            tryCompare(clickSpy, "count", 1, 1000)
            wait(350)
            compare(clickSpy.count, 1)
        }

        // Every widget asks for the click on press and release, whatever the
        // setting; the main module decides whether the buzzer sounds.
        function test_key_click_data() {
            return [
                { tag: "text button", item: textButton, x: 10, y: 10 },
                { tag: "check box", item: check, x: 10, y: 10 },
                { tag: "switch", item: switcher, x: 10, y: 10 },
                { tag: "colour icon", item: colorIcon, x: 10, y: 10 },
                { tag: "icon button", item: iconButton, x: 10, y: 10 },
                { tag: "input field", item: input, x: 200, y: 20 },
                { tag: "slider", item: slider, x: 390, y: 30 }
            ]
        }

        function buzzerLines() {
            return Array.prototype.slice.call(panel.commands()).filter(function(c) { return c.indexOf("gpio362") >= 0 })
        }
        function test_key_click(row) {
            var cases = [{ enabled: "0", journaled: 0 }, { enabled: "1", journaled: 2 }]
            for (var i = 0; i < cases.length; ++i) {
                cpp_para.set_para("m_nEnableBtnBee", cases[i].enabled)
                cpp_tool.clear_sent()
                panel.clear_commands()
                mousePress(row.item, row.x, row.y)
                mouseRelease(row.item, row.x, row.y)
                compare(sentTo("pressdeck"), ["Qml##Bee##1", "Qml##Bee##0"])
                // The click ends on a timer.
                var want = cases[i].journaled
                tryVerify(function() { return buzzerLines().length >= want })
                var gpio = buzzerLines()
                verify(gpio.length >= cases[i].journaled, "buzzer lines " + gpio.length + " with click " + cases[i].enabled)
                if (cases[i].journaled === 0)
                    compare(gpio.length, 0)
            }
            cpp_para.set_para("m_nEnableBtnBee", "0")
            input.textInput.focus = false
        }

        // A bound field whose key is not stored shows its own default.
        function test_input_default_of_a_missing_key() {
            verify(!cpp_para.contains("ui_test_never_stored"))
            var c = Qt.createQmlObject('import DKQML 1.0; JInput_Suffix { y: 400; enable_input_lmt: 0; para_name: "ui_test_never_stored"; para_default: "2026-01-01" }', tc)
            compare(c.text, "2026-01-01")
            c.destroy()
            wait(0)
        }

        function test_input_filter_data() {
            return [
                { tag: "mode 2 minus", mode: 2, lmt: 0, typed: "-5", shown: "5" },
                { tag: "mode 2 leading zero", mode: 2, lmt: 0, typed: "07", shown: "7" },
                { tag: "mode 2 zero point", mode: 2, lmt: 0, typed: "0.", shown: "0." },
                { tag: "mode 2 leading point", mode: 2, lmt: 0, typed: ".5", shown: "5" },
                { tag: "mode 2 letters", mode: 2, lmt: 0, typed: "1a2", shown: "12" },
                { tag: "mode 1 minus", mode: 1, lmt: 0, typed: "-5", shown: "-5" },
                { tag: "mode 1 inner minus", mode: 1, lmt: 0, typed: "5-", shown: "5" },
                { tag: "mode 0", mode: 0, lmt: 1, typed: "-x7", shown: "-x7" },
                { tag: "above max", mode: 2, lmt: 1, typed: "150", shown: "100" },
                { tag: "below min", mode: 1, lmt: 1, typed: "-3", shown: "2" }
            ]
        }

        function test_input_filter(row) {
            input.enable_input_lmt = row.mode
            input.enable_value_lmt = row.lmt
            input.min_value_lmt = 2
            input.max_value_lmt = 100
            input.text = row.typed
            compare(input.text, row.shown)
            input.enable_input_lmt = 2
            input.enable_value_lmt = 0
            input.min_value_lmt = 0
            input.max_value_lmt = 99999
        }

        function test_input_stores_once_focused() {
            input.para_name = "ui_test_input"
            cpp_para.set_para("ui_test_input", "3")
            input.refresh()
            compare(input.text, "3")
            input.text = "4"
            compare(cpp_para.get_para("ui_test_input"), "3")
            input.textInput.forceActiveFocus()
            input.text = "45"
            compare(cpp_para.get_para("ui_test_input"), "45")
            input.textInput.focus = false
            input.para_name = ""
        }

        function test_slider_tap_in_middle() {
            cpp_para.set_para("ui_test_slider", "0")
            var moves = 0
            slider.move.connect(function() { moves += 1 })
            mouseClick(slider.slider, slider.slider.width / 2, slider.slider.height / 2)
            verify(Math.abs(slider.value - 100) <= 1, "value " + slider.value)
            verify(Math.abs(Number(cpp_para.get_para("ui_test_slider")) - 100) <= 1)
            verify(moves >= 1)
            // A stored value is shown again after a refresh request.
            cpp_para.set_para("ui_test_slider", "50")
            cpp_signal.qml_fresh_parameter()
            compare(slider.value, 50)
            fuzzyCompare(slider.slider.value, 0.25, 1e-9)
        }

        function test_slider_default_value() {
            var c = Qt.createComponent("qrc:/DKQML/ParaSet/JSlider_3.qml")
            var s = c.createObject(tc, { para_name: "ui_test_slider2", max_value: 10, decimal: 1, default_value: 2.5 })
            compare(cpp_para.get_para("ui_test_slider2"), "2.5")
            compare(s.valueText, "2.5")
            s.destroy()
        }

        function test_check_box_bound() {
            cpp_para.set_para("ui_test_check", "1")
            cpp_signal.qml_fresh_parameter()
            compare(check.checked, true)
            var states = []
            check.click.connect(function(b) { states.push(b) })
            mouseClick(check, 10, 10)
            compare(check.checked, false)
            compare(cpp_para.get_para("ui_test_check"), "0")
            compare(states, [false])
            check.set_check(true)
            compare(cpp_para.get_para("ui_test_check"), "1")
        }

        function test_text_follows_store() {
            cpp_para.set_para("ui_test_text", "abc")
            cpp_log.qml_fresh_parameter()
            compare(text.textr.text, "abc")
            cpp_para.set_para("ui_test_text", "xyz")
            cpp_signal.qml_fresh_parameter()
            compare(text.value, "xyz")
        }

        function test_switch_tap() {
            switcher.currIndex = 1
            mouseClick(switcher, 10, 10)
            compare(switcher.currIndex, 0)
            compare(String(switcher.bk0color), "#ff0000")
            compare(String(switcher.bk2color), "#21266f")
        }

        function test_tab_bar() {
            var selected = []
            tabs.selectObj.connect(function(o) { selected.push(o.btn_text) })
            mousePress(tabs.children[1], 5, 5)
            mouseRelease(tabs.children[1], 5, 5)
            compare(tabs.currentIndex, 1)
            compare(tabs.children[0].checked, false)
            compare(tabs.children[1].checked, true)
            compare(selected, ["two"])
        }

        function test_remove_badge() {
            var clicks = 0
            var removes = 0
            rmButton.click.connect(function() { clicks += 1 })
            rmButton.pressrm.connect(function() { removes += 1 })
            mousePress(rmButton, 20, 60)
            tryCompare(rmButton, "showRM", true, 2000)
            mouseRelease(rmButton, 20, 60)
            // The release of the long press is no tap.
            compare(clicks, 0)
            mousePress(rmButton, rmButton.width - 5, 5)
            mouseRelease(rmButton, rmButton.width - 5, 5)
            compare(removes, 1)
            // The next press hides the badge and its release is a normal tap.
            mousePress(rmButton, 20, 60)
            compare(rmButton.showRM, false)
            mouseRelease(rmButton, 20, 60)
            compare(clicks, 1)
            mouseClick(rmButton, 20, 60)
            compare(clicks, 2)
        }

        // A press that moves beyond a few pixels is a drag: no tap, wherever it ends.
        function test_drag_is_no_tap_data() {
            return [
                { tag: "picture button, left", item: rmButton, dx: -40, dy: 0 },
                { tag: "picture button, right", item: rmButton, dx: 40, dy: 0 },
                { tag: "picture button, and back", item: rmButton, dx: 0, dy: 0 },
                { tag: "text button, right", item: textButton, dx: 60, dy: 0 },
                { tag: "text button, and back", item: textButton, dx: 0, dy: 0 },
                { tag: "text button at once", item: textButton, dx: 0, dy: 0, atOnce: true }
            ]
        }

        function test_drag_is_no_tap(row) {
            var clicks = 0
            var count = function() { clicks += 1 }
            row.item.click.connect(count)
            textButton.tapAtOnce = row.atOnce === true
            var x = 15, y = 15
            mousePress(row.item, x, y)
            for (var i = 1; i <= 5; ++i)
                mouseMove(row.item, x + i * 8, y)
            mouseMove(row.item, x + row.dx, y + row.dy)
            mouseRelease(row.item, x + row.dx, y + row.dy)
            wait(400)
            row.item.click.disconnect(count)
            textButton.tapAtOnce = false
            compare(clicks, 0)
            compare(rmButton.showRM, false)
        }

        // Without a double-tap action the click comes on the release, and a quick
        // second tap is a second click.
        function test_tap_at_once() {
            clickSpy.clear()
            doubleSpy.clear()
            textButton.tapAtOnce = true
            mouseClick(textButton)
            compare(clickSpy.count, 1)
            mouseDoubleClickSequence(textButton)
            compare(clickSpy.count, 3)
            compare(doubleSpy.count, 0)
            textButton.tapAtOnce = false
        }
    }
}
