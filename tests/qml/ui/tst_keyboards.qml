import QtQuick 2.12
import QtTest 1.2

UiCase {
    name: "Keyboards"

    property var page: null
    property var board: null

    function openInputPage() {
        openWindow()
        page = win.show_qml(Qt.resolvedUrl("InputPage.qml"), win.pageArea)
        verify(page !== null)
        board = win.moveKeyBoard   // a loader: the pad is made when first shown
    }

    function key(id) {
        var k = findChild(board, "key_" + id)
        verify(k !== null, "key " + id)
        return k
    }

    // Taps the keys that type text (one key per character, "00" excepted).
    function type(text) {
        for (var i = 0; i < text.length; ++i)
            mouseClick(key(text.charAt(i)))
    }

    // The field hands itself to the keyboard when tapped.
    function openKeyboardOn(field) {
        mouseClick(field.textInput)
        tryCompare(board, "visible", true)
        compare(win.para.targetInput, field.textInput)
        compare(win.para.targetName, field.tag)
    }

    function test_confirm_limits_data() {
        return [
            { tag: "P overshoot 0", id: "2", start: "9", keys: "0", result: "1" },
            { tag: "P overshoot 750", id: "2", start: "9", keys: "750", result: "500" },
            { tag: "P overshoot empty", id: "2", start: "9", keys: "", result: "1" },
            { tag: "I holding 20", id: "3", start: "9", keys: "20", result: "50" },
            { tag: "T period 11", id: "4", start: "9", keys: "11", result: "10" },
            { tag: "difference -3", id: "5", start: "9", keys: "-3", result: "0" },
            { tag: "difference no number", id: "5", start: "abc", keys: null, result: "1" },
            { tag: "correction 12.7", id: "1", start: "9", keys: "12.7", result: "12" },
            { tag: "correction -80", id: "1", start: "9", keys: "-80", result: "-50" },
            { tag: "correction no number", id: "1", start: "x", keys: null, result: "0" },
            { tag: "free text", id: "1001", start: "9", keys: "2024-05-01", result: "2024-05-01" },
            { tag: "free text empty", id: "1001", start: "9", keys: "", result: "0" },
            { tag: "number", id: "0", start: "9", keys: "+42.9", result: "42" },
            // No number: the field keeps its text rather than "NaN".
            { tag: "number none", id: "0", start: "7", keys: "-", result: "7" }
        ]
    }

    function test_confirm_limits(row) {
        openInputPage()
        var field = page.field
        field.targetInputId = row.id
        field.text = row.start
        openKeyboardOn(field)
        // The line starts with the field's text, all selected.
        compare(board.item.line.text, row.start)
        compare(board.item.line.selectedText, row.start)
        if (row.keys === "")
            mouseClick(key("clear"))
        else if (row.keys !== null)
            type(row.keys)
        mouseClick(key("ok"))
        compare(field.text, row.result)
        compare(board.visible, false)
        compare(field.textInput.activeFocus, false)
        compare(win.para.targetInput, "")
    }

    function test_delete_data() {
        return [
            // One selected character: the character before the cursor goes.
            { tag: "one selected, cursor before it", from: 2, to: 1, result: "bcd" },
            { tag: "one selected, cursor after it", from: 1, to: 2, result: "acd" },
            { tag: "two selected", from: 1, to: 3, result: "ad" },
            { tag: "nothing selected", from: 3, to: 3, result: "abd" }
        ]
    }

    function test_delete(row) {
        openInputPage()
        page.field.text = "abcd"
        openKeyboardOn(page.field)
        board.item.line.select(row.from, row.to)
        mouseClick(key("Del"))
        compare(board.item.line.text, row.result)
    }

    function test_character_replaces_selection_then_cancel() {
        openInputPage()
        page.field.text = "123"
        openKeyboardOn(page.field)
        type("4")
        mouseClick(key("00"))
        compare(board.item.line.text, "400")
        cpp_tool.clear_sent()
        mouseClick(key("cancel"))
        compare(board.visible, false)
        compare(page.field.text, "123")
        compare(page.field.textInput.activeFocus, false)
        compare(Array.prototype.slice.call(cpp_tool.sent("pressdeck")), ["Qml##Bee##1", "Qml##Bee##0"])
    }

    function test_keys_do_nothing_without_target() {
        openInputPage()
        win.para.open_keyboard()
        tryCompare(board, "visible", true)
        board.item.line.text = "5"
        mouseClick(key("1"))
        mouseClick(key("cancel"))
        compare(board.item.line.text, "5")
        compare(board.visible, true)
    }

    function test_keyboard_stays_hidden_when_not_allowed() {
        openInputPage()
        cpp_signal.enableShowMoveKeyBoard(0)
        mouseClick(page.field.textInput)
        compare(board.visible, false)
        cpp_signal.enableShowMoveKeyBoard(1)
        compare(win.para.enableShowMoveKeyBoard, true)
    }

    function test_name_keyboard() {
        openWindow()
        var kb = win.show_qml(Qt.resolvedUrl("NamePage.qml"), win.pageArea)
        verify(kb !== null)
        board = kb
        var confirmed = []
        var back = 0
        kb.confirmed.connect(function(t) { confirmed.push(t) })
        kb.goBack.connect(function() { back += 1 })

        tryCompare(kb.input, "selectedText", "abc")
        mouseClick(key("cap"))
        compare(key("q").label, "Q")
        compare(key("1").label, "1")
        mouseClick(key("q"))
        mouseClick(key("_"))
        mouseClick(key("7"))
        compare(kb.input.text, "Q_7")
        mouseClick(key("cap"))
        mouseClick(key("q"))
        compare(kb.input.text, "Q_7q")
        mouseClick(key("del"))
        compare(kb.input.text, "Q_7")
        mouseClick(key("ok"))
        compare(confirmed, ["Q_7"])
        mouseClick(key("return"))
        compare(back, 1)
    }

    // Unlocks a card page with the administrator lock, as the operator does.
    function unlockPage(p) {
        for (var i = 0; i < 5; ++i)
            mouseClick(findChild(p, "titleStrip"))
        mouseClick(findChild(p, "lockButton"))
        findChild(p, "password").text = "314725"
        mouseClick(findChild(p, "lockButton"))
        verify(p.unlock.unlocked)
    }

    // A keyboard goes with the page that opened it: hidden, it no longer
    // covers the next page.
    function test_keyboard_goes_with_its_page_data() {
        var setting = "qrc:/ZuzAvaza_new/Design/Application/Setting/"
        var about = "qrc:/ZuzAvaza_new/Design/Application/AboutMachine/"
        return [
            { tag: "machine parameters", url: setting + "CtrlTemperature.qml", field: "field_m_dTemperatureOffset", unlock: true },
            { tag: "machine parameters, password", url: setting + "CtrlTemperature.qml", field: "password", lockTaps: true },
            { tag: "clock", url: about + "machinetime.qml", field: "field_year" },
            { tag: "factory date", url: about + "productdate.qml", field: "dateField", unlock: true },
            { tag: "factory date, password", url: about + "productdate.qml", field: "password", lockTaps: true }
        ]
    }

    function test_keyboard_goes_with_its_page(row) {
        openWindow()
        page = win.show_qml(row.url, win.pageArea)
        verify(page !== null)
        board = win.moveKeyBoard
        if (row.unlock)
            unlockPage(page)
        if (row.lockTaps) {
            for (var i = 0; i < 5; ++i)
                mouseClick(findChild(page, "titleStrip"))
            mouseClick(findChild(page, "lockButton"))
        }
        var field = findChild(page, row.field)
        tryVerify(function() { return field.visible })
        openKeyboardOn(field)
        mouseClick(findChild(page, "closeKey"))
        tryVerify(function() { return win.pageArea.children.length === 1 && win.pageArea.children[0] !== page })
        tryCompare(board, "visible", false)
        verify(!win.para.targetInput)
    }
}
