import QtQuick 2.12
import QtTest 1.2
import "qrc:/ZuzAvaza_new/Design/KeyPad/keypad_rules.js" as Rules

KeyPadCase {
    name: "KeyPad"

    function init() {
        cpp_para.set_para("m_nCurTemeratureUnit", "0")
        cpp_para.set_para("m_curUserName", "Guest")
        cpp_para.set_para("m_strMaterialSelNameIndex", "2")
        cpp_para.set_para("m_nSideTimerSet", "0")
    }

    // What is stored on confirm, for every page kind and unit.
    function test_confirm_rules_data() {
        return [
            { tag: "C 250", kind: "temp", wizard: false, unit: 0, text: "250", stored: "220" },
            { tag: "C 0", kind: "temp", wizard: false, unit: 0, text: "0", stored: "0" },
            { tag: "F 500", kind: "temp", wizard: false, unit: 1, text: "500", stored: "220.0" },
            { tag: "F 20", kind: "temp", wizard: false, unit: 1, text: "20", stored: "0.0" },
            { tag: "F 350", kind: "temp", wizard: true, unit: 1, text: "350", stored: "176.7" },
            { tag: "wizard C 250", kind: "temp", wizard: true, unit: 0, text: "250", stored: "220" },
            { tag: "work time 0", kind: "time", wizard: false, unit: 0, text: "0", stored: "1" },
            { tag: "work time 1500", kind: "time", wizard: false, unit: 0, text: "1500", stored: "999" },
            { tag: "wizard time 0", kind: "time", wizard: true, unit: 0, text: "0", stored: "0" },
            { tag: "press 8", kind: "press", wizard: false, unit: 0, text: "8", stored: "30" },
            { tag: "wizard press 99", kind: "press", wizard: true, unit: 0, text: "99", stored: "70" },
            { tag: "blank", kind: "press", wizard: false, unit: 0, text: "  ", stored: "" }
        ]
    }

    function test_confirm_rules(row) {
        compare(Rules.confirmValue(row.kind, row.wizard, row.text, row.unit), row.stored)
    }

    // A stored 176.7 as each page shows it.
    function test_start_text_data() {
        return [
            { tag: "work C", wizard: false, unit: 0, shown: "177" },
            { tag: "wizard C", wizard: true, unit: 0, shown: "176.7" },
            { tag: "work F", wizard: false, unit: 1, shown: "350" },
            { tag: "wizard F", wizard: true, unit: 1, shown: "350" }
        ]
    }

    function test_start_text(row) {
        compare(Rules.startText("temp", row.wizard, "176.7", row.unit), row.shown)
    }

    function test_edit_rules() {
        // One selected character: delete removes the one before the cursor.
        compare(Rules.edit("123", 1, 2, 2, "del").text, "13")
        compare(Rules.edit("1234", 1, 3, 3, "del").text, "14")
        // A digit replaces the selection.
        compare(Rules.edit("180", 0, 3, 3, "7").text, "7")
        // Six digits at most, so a unit switch still gives plain digits.
        compare(Rules.edit("123456", 6, 6, 6, "7").text, "123456")
        compare(Rules.edit("123456", 0, 6, 6, "7").text, "7")
        compare(Rules.switchUnitText("999999", 0), "1800030")
    }

    function test_many_digits_then_unit_key_saves_the_top() {
        var file = userDir() + "/2.ini"
        var keys = []
        for (var i = 0; i < 25; ++i)
            keys.push("9")
        var page = openPage(design + "TemperatureSet.qml")
        type(page, keys)
        compare(page.valueText, "999999")
        type(page, ["unit"])
        compare(page.valueText, "1800030")
        type(page, ["confirm"])
        compare(panel.read_key(file, "m_nDestTemperature", ""), "220.0")
    }

    function test_work_temperature_page_saves_and_sends() {
        var file = userDir() + "/2.ini"
        panel.write_key(file, "m_nDestTemperature", "176.7")
        var page = openPage(design + "TemperatureSet.qml")
        compare(page.valueText, "177")
        compare(page.field.selectedText, "177")
        type(page, ["2", "5", "0", "confirm"])
        compare(panel.read_key(file, "m_nDestTemperature", ""), "220")
        compare(cpp_para.get_para("m_nDestTemperature"), "220")
        compare(sentTo("ZuzAvazaMotion")[0], "Qml##set_temperature")
        tryVerify(onWorkScreen)
    }

    function test_fahrenheit_entry_is_stored_in_celsius() {
        cpp_para.set_para("m_nCurTemeratureUnit", "1")
        var file = userDir() + "/2.ini"
        panel.write_key(file, "m_nDestTemperature", "176.7")
        var page = openPage(design + "TemperatureSet.qml")
        compare(page.valueText, "350")
        type(page, ["5", "0", "0", "confirm"])
        compare(panel.read_key(file, "m_nDestTemperature", ""), "220.0")
    }

    function test_unit_key_then_return_keeps_unit() {
        var file = userDir() + "/2.ini"
        panel.write_key(file, "m_nDestTemperature", "200")
        var page = openPage(design + "TemperatureSet.qml")
        compare(findChild(page, "title").text, "设置温度℃")
        type(page, ["unit"])
        compare(page.valueText, "392")
        compare(findChild(page, "title").text, "设置温度℉")
        compare(cpp_para.get_para("m_nCurTemeratureUnit"), "1")
        type(page, ["return"])
        tryVerify(onWorkScreen)
        compare(cpp_para.get_para("m_nCurTemeratureUnit"), "1")
        compare(panel.read_key(file, "m_nDestTemperature", ""), "200")
        compare(sentTo("ZuzAvazaMotion").filter(function(c) { return c.indexOf("Qml##set_") === 0 }), [])
    }

    // After the unit key the shown value is selected again, so typing replaces it.
    function test_unit_key_then_typing_data() {
        return [
            { tag: "C to F then digits", unit: "0", stored: "200", shown: "392", keys: ["3", "5", "0", "confirm"],
              typed: "350", saved: "176.7", unitAfter: "1", sent: true },
            { tag: "F to C then digits", unit: "1", stored: "176.7", shown: "177", keys: ["1", "8", "0", "confirm"],
              typed: "180", saved: "180", unitAfter: "0", sent: true },
            { tag: "unit key then return", unit: "0", stored: "200", shown: "392", keys: ["return"],
              typed: "392", saved: "200", unitAfter: "1", sent: false }
        ]
    }

    function test_unit_key_then_typing(row) {
        cpp_para.set_para("m_nCurTemeratureUnit", row.unit)
        var file = userDir() + "/2.ini"
        panel.write_key(file, "m_nDestTemperature", row.stored)
        var page = openPage(design + "TemperatureSet.qml")
        type(page, ["unit"])
        compare(page.valueText, row.shown)
        compare(page.field.selectedText, row.shown)
        var field = page.field
        type(page, row.keys.slice(0, row.keys.length - 1))
        compare(field.text, row.typed)
        type(page, row.keys.slice(row.keys.length - 1))
        tryVerify(onWorkScreen)
        compare(panel.read_key(file, "m_nDestTemperature", ""), row.saved)
        compare(cpp_para.get_para("m_nCurTemeratureUnit"), row.unitAfter)
        compare(sentTo("ZuzAvazaMotion").indexOf("Qml##set_temperature") >= 0, row.sent)
    }

    function test_time_page_limits_while_typing() {
        cpp_para.set_para("m_nSideTimerSet", "5")
        var file = userDir() + "/2.ini"
        panel.write_key(file, "m_nDestTimerR2", "40")
        var page = openPage(design + "TimerSet.qml")
        compare(page.valueText, "40")
        type(page, ["0"])
        compare(page.valueText, "1")
        type(page, ["clear", "1", "0", "0", "0"])
        compare(page.valueText, "999")
        type(page, ["confirm"])
        compare(panel.read_key(file, "m_nDestTimerR2", ""), "999")
        compare(cpp_para.get_para("m_nDestTimerR2"), "999")
        compare(sentTo("ZuzAvazaMotion")[0], "Qml##set_time")
        // The work screen shown again does not resend the material.
        tryVerify(onWorkScreen)
        compare(sentTo("ZuzAvazaMotion").filter(function(c) { return c.indexOf("Qml##ChangeMaterialPara") === 0 }), [])
    }

    function test_time_page_segment_one_saves_common_time_too() {
        var file = userDir() + "/2.ini"
        panel.write_key(file, "m_nDestTimerL1", "80")
        var page = openPage(design + "TimerSet.qml")
        compare(page.valueText, "80")
        type(page, ["4", "5", "confirm"])
        compare(panel.read_key(file, "m_nDestTimerL1", ""), "45")
        compare(panel.read_key(file, "m_nDestTimer", ""), "45")
    }

    function test_pressure_page() {
        cpp_para.set_para("m_nSideTimerSet", "1")
        var file = userDir() + "/2.ini"
        var page = openPage(design + "PressSet.qml")
        compare(findChild(page, "title").text, "压力设定(psi)")
        compare(sentTo("pressdeck")[0], "Qml##Bee##0")
        type(page, ["7", "5"])
        compare(page.valueText, "70")
        type(page, ["clear", "8", "confirm"])
        compare(panel.read_key(file, "m_nDestPressL", ""), "30")
        compare(cpp_para.get_para("m_nDestPressL"), "30")
        verify(sentTo("ZuzAvazaMotion").indexOf("Qml##set_press") >= 0)
    }

    function test_empty_value_is_refused() {
        var page = openPage(design + "PressSet.qml")
        type(page, ["clear", "confirm"])
        tryVerify(function() { return childrenOf(win.dialogArea, "qrc:/Dialog/ShowMessageBox.qml").length === 1 })
        compare(cpp_para.get_para("m_strMessageTitle"), "输入错误")
        compare(cpp_para.get_para("m_strMessageInfo"), "值不能为空")
        compare(win.pageArea.children[0], page)
        compare(sentTo("ZuzAvazaMotion"), [])
    }

    function test_wizard_return_on_first_step_removes_the_material() {
        cpp_para.set_para("m_sAddMaterialName", "Felt")
        var folder = userDir() + "/SelfMaterial"
        param_mge.check_dir_exist(folder, 1)
        param_mge.add_new_selfmaterial(folder, "Felt")
        verify(panel.exists(folder + "/Felt.ini"))
        var page = openPage(wizardDir + "TemperatureSet.qml")
        type(page, ["return"])
        verify(!panel.exists(folder + "/Felt.ini"))
        compare(param_mge.get_all_filesname(folder + "/").indexOf("Felt"), -1)
    }

    function test_wizard_fills_the_new_material() {
        cpp_para.set_para("m_sAddMaterialName", "Felt")
        var folder = userDir() + "/SelfMaterial"
        param_mge.check_dir_exist(folder, 1)
        param_mge.add_new_selfmaterial(folder, "Felt")
        var file = folder + "/Felt.ini"
        panel.write_key(file, "m_nDestTemperature", "176.7")

        var page = openPage(wizardDir + "TemperatureSet.qml")
        compare(page.valueText, "176.7")
        type(page, ["2", "0", "0", "confirm"])
        tryVerify(function() { return onWizardStep("time") })
        compare(panel.read_key(file, "m_nDestTemperature", ""), "200")

        page = win.pageArea.children[0]
        type(page, ["0", "confirm"])
        tryVerify(function() { return onWizardStep("press") })
        compare(panel.read_key(file, "m_nDestTimer", ""), "0")
        compare(panel.read_key(file, "m_nDestTimerL1", ""), "0")
        compare(panel.read_key(file, "m_nDestTimerR1", ""), "0")

        page = win.pageArea.children[0]
        type(page, ["8", "confirm"])
        compare(panel.read_key(file, "m_nDestPress", ""), "30")
        compare(panel.read_key(file, "m_nDestPressL", ""), "30")
        compare(panel.read_key(file, "m_nDestPressR", ""), "30")
        compare(cpp_para.get_para("m_nTabBarIndex"), "1")
        // The wizard talks to nobody; the application page it ends on resets its E05 count.
        compare(sentTo("ZuzAvazaMotion").filter(function(c) { return c !== "Qml##ResetE05Count" }), [])
        tryVerify(function() { return win.pageArea.children[0].objectName === "ApplicationDesigner" })
    }

    // Each confirm reaches the controller as its parameter line.
    function test_confirm_reaches_controller_data() {
        return [
            { tag: "temperature", page: "TemperatureSet.qml", keys: ["2", "0", "0"], lines: ["$100=2000*"] },
            { tag: "time", page: "TimerSet.qml", keys: ["4", "5"], lines: ["$150=45*"] },
            { tag: "pressure", page: "PressSet.qml", keys: ["6", "0"], lines: ["$141=85*", "$142=85*"] }
        ]
    }

    function test_confirm_reaches_controller(row) {
        cpp_para.set_para("m_nUseSeparateCounter", "0")
        cpp_para.set_para("m_nCurCountIndexL", "0")
        var page = openPage(design + row.page)
        var before = panel.link_lines().length
        type(page, row.keys.concat(["confirm"]))
        var added = Array.prototype.slice.call(panel.link_lines(), before)
        for (var i = 0; i < row.lines.length; ++i) {
            verify(added.some(function(l) { return l.indexOf(row.lines[i]) === 0 }),
                   row.lines[i] + " not in " + JSON.stringify(added))
        }
    }
}
