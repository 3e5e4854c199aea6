import QtQuick 2.12
import QtTest 1.2
import "../ui"
import "qrc:/ZuzAvaza_new/Design/Application/Setting/settings_rules.js" as Rules

// The settings menu and its pages in the real main window, with the real modules.
UiCase {
    name: "Settings"

    readonly property string dir: "qrc:/ZuzAvaza_new/Design/Application/Setting/"
    readonly property string planPage: "qrc:/ZuzAvaza_new/Design/Application/ProductionCalculate/PlanProdQtySet.qml"

    SignalSpy { id: infoBoxes; target: cpp_tool; signalName: "box_shown" }

    function initTestCase() {
        tryVerify(function() {
            return panel.link_lines().some(function(l) { return l.indexOf("$191=") === 0 })
        }, 15000, "start-up download")
    }

    function init() {
        cpp_para.set_para("m_nChangeLanguage", "0")
        cpp_para.set_para("m_nLanguage", "0")
        cpp_para.set_para("m_nUseProductionSet", "0")
        cpp_para.set_para("m_nProductionSet", "0")
        // The work screen shown at start sends no material batch: nothing
        // acknowledges lines here, and the link's buffer is finite.
        cpp_para.set_para("m_nNeedSetPara", "0")
        openWindow()
        infoBoxes.clear()
    }

    function open(name) {
        var page = win.show_qml(dir + name + ".qml", win.pageArea)
        verify(page !== null, name)
        cpp_tool.clear_sent()
        return page
    }
    function currentPage() {
        return win.pageArea.children[win.pageArea.children.length - 1]
    }
    function onPage(objectName) {
        return win.pageArea.children.length === 1 && currentPage().objectName === objectName
    }
    function part(page, name) {
        var p = findChild(page, name)
        verify(p !== null, name)
        return p
    }
    function sent(target) {
        return Array.prototype.slice.call(cpp_tool.sent(target))
    }
    function questions() {
        return childrenOf(win.dialogArea, "qrc:/Dialog/ShowMessageBox_question.qml")
    }
    function messages() {
        return childrenOf(win.dialogArea, "qrc:/Dialog/ShowMessageBox.qml")
    }
    // Scrolls the list of a list page to an entry and taps it.
    function tapEntry(page, name) {
        var entry = part(page, name)
        page.list.contentY = Math.max(0, Math.min(entry.y, page.list.contentHeight - page.list.height))
        mouseClick(entry)
    }
    function type(page, keys) {
        for (var i = 0; i < keys.length; ++i)
            mouseClick(part(page, "key_" + keys[i]))
    }

    // ---- every tap leads somewhere with a way back ----

    function test_menu_entry_opens_page_with_way_back_data() {
        return [
            { tag: "machine", page: "amachineset", back: "returnKey" },
            { tag: "language", page: "language", back: "returnKey" },
            { tag: "parameters", page: "CtrlTemperature", back: "closeKey" },
            { tag: "wallpaper", page: "CtrlBackground", back: "returnKey" },
            { tag: "brightness", page: "brightSetting", back: "closeKey" },
            { tag: "production", page: "productionsetting", back: "closeKey" },
            { tag: "beep", page: "beepsetting", back: "closeKey" },
            { tag: "history", page: "temperatureHistory", back: "returnKey" }
        ]
    }
    function test_menu_entry_opens_page_with_way_back(row) {
        var menu = open("Setting")
        tapEntry(menu, "entry_" + row.tag)
        tryVerify(function() { return onPage(row.page) })
        var title = part(currentPage(), "title")
        verify(title.text !== "" && title.contentWidth <= title.width + 1, title.text)
        mouseClick(part(currentPage(), row.back))
        tryVerify(function() { return onPage("Setting") })
    }

    // List entries without a double-tap action show the press at once and act
    // on the release, without the double-tap window.
    function test_entries_act_at_once_data() {
        var about = "qrc:/ZuzAvaza_new/Design/Application/AboutMachine/"
        return [
            { tag: "settings menu", url: dir + "Setting.qml", entry: "entry_machine", page: "amachineset" },
            { tag: "machine settings", url: dir + "amachineset.qml", entry: "entry_grating", page: "alightCurtainset" },
            { tag: "about", url: about + "AboutMachine.qml", entry: "productdate", page: "productdate" },
            { tag: "production settings", url: dir + "productionsetting.qml", entry: "setQuantity", page: "PlanProdQtySet" },
            { tag: "account page", url: "qrc:/ZuzAvaza_new/Design/Application/UserInformation/EditInformation.qml",
              entry: "renameKey", page: "ModifyNameKeyboard" }
        ]
    }
    function test_entries_act_at_once(row) {
        var page = win.show_qml(row.url, win.pageArea)
        verify(page !== null)
        var entry = part(page, row.entry)
        var look = function() { return String(entry.color) + String(entry.textItem.color) }
        var before = look()
        mousePress(entry)
        verify(look() !== before, before)
        mouseRelease(entry)
        // Shown by the release itself.
        compare(currentPage().objectName, row.page)
    }

    // A drag that starts on a list row, a value box or a thumbnail acts never.
    function test_drag_on_rows_acts_never_data() {
        return [
            { tag: "menu entry", page: "Setting", part: "entry_machine" },
            { tag: "value box", page: "amachineset", part: "entry_delay/valueBoxTap" },
            { tag: "thumbnail", page: "CtrlBackground", part: "wallpaper_8" }
        ]
    }
    function test_drag_on_rows_acts_never(row) {
        cpp_para.set_para("m_nLR_Delay", "5")
        cpp_para.set_para("backimg", "壁纸1.png")
        var page = open(row.page)
        var item = page
        var names = row.part.split("/")
        for (var n = 0; n < names.length; ++n)
            item = part(item, names[n])
        verify(item.visible)
        var from = item.mapToItem(win.contentItem, item.width / 2, item.height / 2)
        var dx = from.x > 400 ? -120 : 120
        mousePress(win.contentItem, from.x, from.y)
        for (var i = 1; i <= 6; ++i)
            mouseMove(win.contentItem, from.x + dx * i / 6, from.y, 10)
        // Back where it started: still a drag.
        mouseMove(win.contentItem, from.x, from.y, 10)
        mouseRelease(win.contentItem, from.x, from.y)
        wait(400)
        compare(currentPage().objectName, row.page)
        compare(cpp_para.get_para("backimg"), "壁纸1.png")
        compare(sent("ZuzAvazaMotion"), [])
    }

    function test_machine_entries_and_their_pages_data() {
        return [
            { tag: "grating", page: "alightCurtainset", back: "returnKey" },
            { tag: "infrared", page: "ainfraredset", back: "returnKey" },
            { tag: "speed", page: "aworkSpeedset", back: "key_return" },
            { tag: "delay", page: "aLR_Delay", back: "key_return" },
            { tag: "delay", page: "aLR_Delay", back: "key_return", valueBox: true }
        ]
    }
    function test_machine_entries_and_their_pages(row) {
        cpp_para.set_para("m_nLR_Delay", "25")
        var page = open("amachineset")
        var entry = part(page, "entry_" + row.tag)
        mouseClick(row.valueBox ? part(entry, "valueBoxTap") : entry)
        tryVerify(function() { return onPage(row.page) })
        mouseClick(part(currentPage(), row.back))
        tryVerify(function() { return onPage("amachineset") })
        compare(cpp_para.try_get_para("m_nLR_Delay", ""), "25")
        compare(sent("ZuzAvazaMotion"), [])
        mouseClick(part(currentPage(), "returnKey"))
        tryVerify(function() { return onPage("Setting") })
    }

    function test_menu_returns_to_application_page() {
        var menu = open("Setting")
        mouseClick(part(menu, "returnKey"))
        tryVerify(function() {
            return win.pageArea.children.length === 1 && onPage("ApplicationDesigner")
        })
    }

    // ---- two-option pages ----

    function test_two_option_page_data() {
        return [
            { tag: "light curtain on", page: "alightCurtainset", key: "m_nGratingOpen", from: "0", option: 1,
              cmd: "Qml##Grating##1", info: "光栅已打开" },
            { tag: "light curtain off", page: "alightCurtainset", key: "m_nGratingOpen", from: "1", option: 0,
              cmd: "Qml##Grating##0", info: "光栅已关闭" },
            { tag: "infrared on", page: "ainfraredset", key: "m_nInfraredOpen", from: "0", option: 1,
              cmd: "Qml##infrared##1", info: "" },
            { tag: "infrared off, damaged store", page: "ainfraredset", key: "m_nInfraredOpen", from: "x", option: 0,
              cmd: "Qml##infrared##0", info: "" }
        ]
    }
    function test_two_option_page(row) {
        cpp_para.set_para(row.key, row.from)
        var page = open(row.page)
        compare(page.current, row.from === "1" ? 1 : 0)
        verify(part(page, "option_" + page.current).current)
        mouseClick(part(page, "option_" + row.option))
        tryCompare(page, "current", row.option)
        tryVerify(function() { return sent("ZuzAvazaMotion").length === 1 })
        compare(sent("ZuzAvazaMotion"), [row.cmd])
        compare(cpp_para.try_get_para(row.key, ""), String(row.option))
        verify(part(page, "option_" + row.option).current)
        verify(!part(page, "option_" + (1 - row.option)).current)
        if (row.info === "") {
            compare(infoBoxes.count, 0)
        } else {
            compare(infoBoxes.count, 1)
            compare(infoBoxes.signalArguments[0][0], "info")
            compare(infoBoxes.signalArguments[0][2], row.info)
        }
    }

    // ---- speed and move delay on the key pad ----

    function test_numeric_machine_page_data() {
        return [
            { tag: "speed 9 stores 7", page: "aworkSpeedset", keys: ["9"], shown: "7", stored: "7",
              key: "m_nSpeedRatio", cmd: "Qml##setWorkSpeed##7", info: "移动速度已设定" },
            { tag: "speed typing 0 shows 1", page: "aworkSpeedset", keys: ["0"], shown: "1", stored: "1",
              key: "m_nSpeedRatio", cmd: "Qml##setWorkSpeed##1", info: "移动速度已设定" },
            { tag: "speed empty is 1", page: "aworkSpeedset", keys: ["clear"], shown: "", stored: "1",
              key: "m_nSpeedRatio", cmd: "Qml##setWorkSpeed##1", info: "移动速度已设定" },
            { tag: "speed 5", page: "aworkSpeedset", keys: ["5"], shown: "5", stored: "5",
              key: "m_nSpeedRatio", cmd: "Qml##setWorkSpeed##5", info: "移动速度已设定" },
            { tag: "delay 12000 stores 9999", page: "aLR_Delay", keys: ["1", "2", "0", "0", "0"], shown: "9999",
              stored: "9999", key: "m_nLR_Delay", cmd: "Qml##setLR_Delay##9999", info: "移动延时已设定" },
            { tag: "delay typing 0 shows 1", page: "aLR_Delay", keys: ["0"], shown: "1", stored: "1",
              key: "m_nLR_Delay", cmd: "Qml##setLR_Delay##1", info: "移动延时已设定" },
            { tag: "delay 30", page: "aLR_Delay", keys: ["3", "0"], shown: "30", stored: "30",
              key: "m_nLR_Delay", cmd: "Qml##setLR_Delay##30", info: "移动延时已设定" }
        ]
    }
    function test_numeric_machine_page(row) {
        cpp_para.set_para("m_nNeedSetPara", "1")
        var page = open(row.page)
        type(page, row.keys)
        compare(page.valueText, row.shown)
        type(page, ["confirm"])
        tryVerify(function() { return onPage("amachineset") })
        compare(cpp_para.try_get_para(row.key, ""), row.stored)
        compare(cpp_para.try_get_para("m_nNeedSetPara", ""), "0")
        compare(sent("ZuzAvazaMotion"), [row.cmd])
        tryVerify(function() { return messages().length === 1 })
        compare(cpp_para.try_get_para("m_strMessageInfo", ""), row.info)
        // The value box of the machine page shows the stored value.
        var entry = part(currentPage(), row.key === "m_nSpeedRatio" ? "entry_speed" : "entry_delay")
        compare(entry.value, row.stored)
    }

    // Values found in the store open as numbers inside the range.
    function test_numeric_page_start_text_data() {
        return [
            { tag: "speed negative", page: "aworkSpeedset", key: "m_nSpeedRatio", stored: "-4", shown: "1" },
            { tag: "speed huge", page: "aworkSpeedset", key: "m_nSpeedRatio", stored: "99999999999", shown: "7" },
            { tag: "speed text", page: "aworkSpeedset", key: "m_nSpeedRatio", stored: "fast", shown: "" },
            { tag: "delay 40", page: "aLR_Delay", key: "m_nLR_Delay", stored: "40", shown: "40" },
            { tag: "delay real", page: "aLR_Delay", key: "m_nLR_Delay", stored: "12.9", shown: "12" }
        ]
    }
    function test_numeric_page_start_text(row) {
        cpp_para.set_para(row.key, row.stored)
        var page = open(row.page)
        compare(page.valueText, row.shown)
        type(page, ["confirm"])
        tryVerify(function() { return onPage("amachineset") })
        var v = cpp_para.try_get_para(row.key, "")
        verify(/^[0-9]+$/.test(v), v)
    }

    // ---- language ----

    function test_current_language_asks_nothing() {
        cpp_para.set_para("m_nLanguage", "0")
        var page = open("language")
        verify(part(page, "language_CH_Simplified").current)
        verify(!part(page, "language_EN").current)
        mouseClick(part(page, "language_CH_Simplified"))
        wait(400)   // past the tap window of the button
        compare(questions().length, 0)
        compare(sent("param_mge"), [])
        compare(panel.restarts(), 0)
        verify(onPage("language"))
    }

    function test_language_change_restarts_in_new_language() {
        var before = panel.restarts()
        var page = open("language")
        tapEntry(page, "language_EN")
        tryVerify(function() { return questions().length === 1 })
        compare(cpp_para.try_get_para("m_strMessageTitle", ""), "切换语言")
        compare(cpp_para.try_get_para("m_strMessageCmd", ""), "Qml##change_language##1")
        compare(cpp_para.try_get_para("m_strMessageCmdTo", ""), "param_mge")
        mouseClick(findChild(questions()[0], "button_ok"))
        tryVerify(function() { return panel.restarts() === before + 1 })
        compare(cpp_para.try_get_para("m_nLanguage", ""), "1")
        compare(cpp_para.try_get_para("m_nChangeLanguage", ""), "1")
        // The page closed itself.
        tryVerify(function() { return win.pageArea.children.length === 0 || !currentPage().visible })
    }

    function test_language_cancel_changes_nothing() {
        var page = open("language")
        tapEntry(page, "language_DE")
        tryVerify(function() { return questions().length === 1 })
        mouseClick(findChild(questions()[0], "button_cancel"))
        compare(sent("param_mge"), [])
        compare(cpp_para.try_get_para("m_nLanguage", ""), "0")
        compare(panel.restarts(), 0)
    }

    // ---- machine parameters ----

    function test_admin_unlock() {
        var page = open("CtrlTemperature")
        var strip = part(page, "titleStrip")
        var lock = part(page, "lockButton")
        var fields = part(page, "adminFields")
        var password = part(page, "password")
        for (var i = 1; i <= 4; ++i) {
            mouseClick(strip)
            verify(!lock.visible, "lock shown after " + i + " taps")
        }
        mouseClick(strip)
        verify(lock.visible)
        verify(!password.visible)

        mouseClick(lock)
        verify(password.visible)
        password.text = "123456"
        mouseClick(lock)
        tryVerify(function() { return messages().length === 1 })
        compare(cpp_para.try_get_para("m_strMessageTitle", ""), "密码错误")
        compare(cpp_para.try_get_para("m_strMessageInfo", ""), "密码错误，请重新输入。")
        verify(!fields.visible)
        verify(!page.unlock.unlocked)
        mouseClick(findChild(messages()[0], "button_ok"))
        tryVerify(function() { return messages().length === 0 })

        password.text = "314725"
        mouseClick(lock)
        verify(page.unlock.unlocked)
        verify(fields.visible)
        verify(!password.visible)
        mouseClick(lock)
        verify(fields.visible)

        // Leaving the page locks it again.
        mouseClick(part(page, "closeKey"))
        tryVerify(function() { return onPage("Setting") })
        page = open("CtrlTemperature")
        verify(!part(page, "adminFields").visible)
        verify(!part(page, "lockButton").visible)
        compare(page.unlock.taps, 0)
    }

    // Calibration and clearing ask first and send only on confirm; saving sends
    // at once and says so.
    function test_machine_parameter_buttons_data() {
        return [
            // No controller here: the head command is dropped with a message once its pause is over.
            { tag: "calibrate travel", button: "calibrate", question: "校准行程", cmd: "Qml##CalibMoveLength",
              dropped: "控制板未连接，命令未发送" },
            { tag: "calibrate travel, cancelled", button: "calibrate", question: "校准行程", cmd: "Qml##CalibMoveLength",
              cancel: true },
            { tag: "save parameters", button: "save", cmd: "Qml##set_para", message: "参数已发送到控制板" },
            { tag: "clear totals", button: "clearTotals", question: "累计清零", cmd: "Qml##clearcount",
              info: "请确认是否清空统计数据？" }
        ]
    }
    function test_machine_parameter_buttons(row) {
        var page = open("CtrlTemperature")
        mouseClick(part(page, row.button))
        if (row.question !== undefined) {
            tryVerify(function() { return questions().length === 1 })
            compare(cpp_para.try_get_para("m_strMessageTitle", ""), row.question)
            if (row.info !== undefined)
                compare(cpp_para.try_get_para("m_strMessageInfo", ""), row.info)
            compare(cpp_para.try_get_para("m_strMessageCmd", ""), row.cmd)
            compare(cpp_para.try_get_para("m_strMessageCmdTo", ""), "ZuzAvazaMotion")
            compare(sent("ZuzAvazaMotion"), [])
            mouseClick(findChild(questions()[0], row.cancel ? "button_cancel" : "button_ok"))
            tryVerify(function() { return questions().length === 0 })
            compare(sent("ZuzAvazaMotion"), row.cancel ? [] : [row.cmd])
            if (row.dropped !== undefined) {
                tryVerify(function() { return messages().length === 1 })
                compare(cpp_para.try_get_para("m_strMessageInfo", ""), row.dropped)
                mouseClick(findChild(messages()[0], "button_ok"))
                tryVerify(function() { return messages().length === 0 })
            }
        } else {
            tryVerify(function() { return sent("ZuzAvazaMotion").length === 1 })
            compare(sent("ZuzAvazaMotion"), [row.cmd])
            tryVerify(function() { return messages().length === 1 })
            compare(cpp_para.try_get_para("m_strMessageInfo", ""), row.message)
        }
        compare(currentPage().objectName, "CtrlTemperature")
    }

    // Whatever the store holds, "save parameters" sends numbers inside the ranges.
    function test_save_limits_stored_values_data() {
        return [
            { tag: "in range", offset: "-12", p: "80", s: "3", lines: ["$106=-12", "$107=80", "$108=3"] },
            { tag: "huge and negative", offset: "-999", p: "1e9", s: "-4", lines: ["$106=-50", "$107=1", "$108=0"] },
            { tag: "above", offset: "70", p: "900", s: "11.5", lines: ["$106=50", "$107=500", "$108=10"] },
            { tag: "text", offset: "warm", p: "", s: "NaN", lines: ["$106=0", "$107=1", "$108=1"] },
            { tag: "real kept", offset: "2.5", p: "12", s: "0", lines: ["$106=2.5", "$107=12", "$108=0"] }
        ]
    }
    function test_save_limits_stored_values(row) {
        cpp_para.set_para("m_dTemperatureOffset", row.offset)
        cpp_para.set_para("m_dTempPID_P", row.p)
        cpp_para.set_para("m_dTempPID_S", row.s)
        var page = open("CtrlTemperature")
        var before = panel.link_lines().length
        mouseClick(part(page, "save"))
        tryVerify(function() { return sent("ZuzAvazaMotion").length === 1 })
        var added = Array.prototype.slice.call(panel.link_lines(), before)
        for (var i = 0; i < row.lines.length; ++i) {
            verify(added.some(function(l) { return l.indexOf(row.lines[i] + "*") === 0 }),
                   row.lines[i] + " in " + JSON.stringify(added))
        }
    }

    // ---- wallpaper, brightness ----

    function test_wallpaper_choice() {
        cpp_para.set_para("backimg", "壁纸1.png")
        var page = open("CtrlBackground")
        compare(String(part(page, "wallpaper_1").color), "#ff8800")
        mouseClick(part(page, "wallpaper_8"))
        compare(cpp_para.try_get_para("backimg", ""), "bk_0.png")
        compare(sent("ZuzAvazaMotion"), ["Qml##set_backimg##bk_0.png"])
        compare(String(part(page, "wallpaper_8").color), "#ff8800")
        compare(String(part(page, "wallpaper_1").color), "#000e33")
    }

    function test_brightness_opening_keeps_stored_value_data() {
        return [
            { tag: "stored 40", stored: "40", shown: 40 },
            { tag: "stored 200", stored: "200", shown: 200 },
            { tag: "damaged", stored: "bright", shown: 100 },
            { tag: "huge", stored: "5000", shown: 200 },
            { tag: "dark", stored: "0", shown: 40 }
        ]
    }
    function test_brightness_opening_keeps_stored_value(row) {
        cpp_para.set_para("m_nBright", row.stored)
        var page = open("brightSetting")
        wait(50)
        compare(cpp_para.try_get_para("m_nBright", ""), row.stored)
        compare(part(page, "slider").value, row.shown)
        compare(sent("pressdeck").filter(function(c) { return c.indexOf("Qml##SetBright") === 0 }), [])
    }

    // The screen never goes darker than the floor of 40: at 0 it was black.
    function test_brightness_move_sends_data() {
        return [
            { tag: "three quarters", pos: 0.75, stored: "150", param: 50 },
            { tag: "far left", pos: 0, stored: "40", param: 160 },
            { tag: "below the floor", pos: 0.1, stored: "40", param: 160 }
        ]
    }
    function test_brightness_move_sends(row) {
        cpp_para.set_para("m_nBright", "100")
        var page = open("brightSetting")
        var slider = part(page, "slider")
        slider.slider.value = row.pos
        compare(cpp_para.try_get_para("m_nBright", ""), row.stored)
        compare(slider.value, Number(row.stored))
        compare(sent("pressdeck").filter(function(c) { return c.indexOf("Qml##SetBright") === 0 }),
                ["Qml##SetBright##" + row.stored])
        var backlight = panel.commands().filter(function(c) { return c.indexOf("dispdbg/param") >= 0 })
        verify(backlight.length > 0 && backlight.pop().indexOf("echo " + row.param + " > ") === 0)
    }

    // ---- temperature history ----

    function test_menu_ends_with_history() {
        var menu = open("Setting")
        var names = menu.entries.map(function(e) { return e.name })
        compare(names, ["machine", "language", "parameters", "wallpaper", "brightness", "production", "beep",
                        "factoryReset", "history"])
        compare(part(menu, "entry_history").btn_text, "温度曲线")
    }

    // A cold press heated to 180 °C, read from the link's ring in the panel's unit.
    function test_history_in_panel_unit_data() {
        return [
            { tag: "celsius", unit: "0", measured: "实测 180℃", set: "设定 180℃", suffix: "℃",
              ticks: ["0", "50", "100", "150", "200"], noData: false },
            { tag: "fahrenheit", unit: "1", measured: "实测 356℉", set: "设定 356℉", suffix: "℉",
              ticks: ["0", "100", "200", "300", "400"], noData: false },
            { tag: "fahrenheit, silent now", unit: "1", silent: 5, measured: "实测 ---", set: "设定 ---",
              suffix: "℉", ticks: ["0", "100", "200", "300", "400"], noData: false },
            { tag: "nothing yet", unit: "1", empty: true, measured: "实测 ---", set: "设定 ---", suffix: "℉",
              ticks: ["0", "100", "200", "300", "400", "500"], noData: true }
        ]
    }
    function test_history_in_panel_unit(row) {
        cpp_para.set_para("m_nCurTemeratureUnit", row.unit)
        var page = open("temperatureHistory")
        panel.clear_temperature_history()
        if (!row.empty) {
            panel.add_temperature_samples(250, 1800, 60)
            for (var t = 250; t < 1800; t += 40)
                panel.add_temperature_samples(t, 1800, 1)
            panel.add_temperature_samples(1800, 1800, 120)
            if (row.silent)
                panel.add_temperature_samples(-1, 0, row.silent)
        }
        page.history.step = 1
        page.history.refresh()
        compare(part(page, "measuredLatest").text, row.measured)
        compare(part(page, "setLatest").text, row.set)
        compare(part(page, "unitLabel").text, row.suffix)
        compare(part(page, "noData").visible, row.noData)
        var ticks = []
        for (var i = 0; findChild(page, "temperatureTick" + i) !== null; ++i)
            ticks.push(part(page, "temperatureTick" + i).text)
        compare(ticks, row.ticks)
        compare(part(page, "minuteTick0").text, "30")
        compare(part(page, "minuteTick6").text, "0")
        if (row.empty)
            return
        // The measured curve is drawn at its value a minute and a half ago.
        var canvas = part(page, "canvas")
        var x = Math.round(canvas.width - 90 / 1800 * canvas.width)
        var y = Math.round(part(page, "plot").yOf(row.unit === "1" ? 356 : 180))
        canvas.requestPaint()
        tryVerify(function() {
            var ctx = canvas.available ? canvas.getContext("2d") : null
            if (!ctx)
                return false
            var c = ctx.getImageData(x, y, 1, 1).data
            return c[0] > 200 && c[1] < 100 && c[2] < 100
        }, 3000, "measured curve at " + x + "," + y)
    }

    // The axis starts at a sensible floor: nothing under 0, whatever lies near it.
    function test_history_axis_floor_data() {
        return [
            { tag: "heater off, celsius", unit: "0", measured: 250, set: 0, ticks: ["0", "50"] },
            { tag: "start value, celsius", unit: "0", measured: 30, set: 1800, ticks: ["0", "50", "100", "150", "200"] },
            { tag: "heater off, fahrenheit", unit: "1", measured: 250, set: 0, ticks: ["0", "100"] },
            { tag: "warm, celsius", unit: "0", measured: 1500, set: 1600, ticks: ["100", "150", "200"] }
        ]
    }
    function test_history_axis_floor(row) {
        cpp_para.set_para("m_nCurTemeratureUnit", row.unit)
        var page = open("temperatureHistory")
        panel.clear_temperature_history()
        panel.add_temperature_samples(row.measured, row.set, 30)
        page.history.step = 1
        page.history.refresh()
        var ticks = []
        for (var i = 0; findChild(page, "temperatureTick" + i) !== null; ++i)
            ticks.push(part(page, "temperatureTick" + i).text)
        compare(ticks, row.ticks)
    }

    // Redrawn once a second at most, and only while shown.
    function test_history_redraw_only_while_shown() {
        var page = open("temperatureHistory")
        var timer = part(page, "redrawTimer")
        verify(timer.interval >= 1000)
        verify(timer.running)
        page.visible = false
        verify(!timer.running)
    }

    // ---- production plan ----

    function test_production_opening_data() {
        return [
            { tag: "quantity 0", qty: "0", use: "1", checked: false, sent: ["Qml##set_production##0"], shown: "0" },
            { tag: "quantity empty", qty: "", use: "1", checked: false, sent: ["Qml##set_production##0"], shown: "0" },
            { tag: "quantity text", qty: "many", use: "1", checked: false, sent: ["Qml##set_production##0"], shown: "0" },
            { tag: "quantity negative", qty: "-20", use: "1", checked: false, sent: ["Qml##set_production##0"], shown: "0" },
            { tag: "plan on", qty: "250", use: "1", checked: true, sent: [], shown: "250" },
            { tag: "plan off", qty: "250", use: "0", checked: false, sent: [], shown: "250" },
            { tag: "huge quantity", qty: "123456789", use: "0", checked: false, sent: [], shown: "99999" }
        ]
    }
    function test_production_opening(row) {
        cpp_para.set_para("m_nProductionSet", row.qty)
        cpp_para.set_para("m_nUseProductionSet", row.use)
        cpp_tool.clear_sent()
        var page = win.show_qml(dir + "productionsetting.qml", win.pageArea)
        compare(part(page, "planBox").checked, row.checked)
        compare(sent("ZuzAvazaMotion"), row.sent)
        compare(part(page, "quantity").value, row.shown)
        if (row.sent.length > 0)
            compare(cpp_para.try_get_para("m_nUseProductionSet", ""), "0")
    }

    function test_production_check_box_data() {
        return [
            { tag: "check with quantity", qty: "250", use: "0", sent: ["Qml##set_production##250"], checked: true, page: "productionsetting" },
            { tag: "check with huge quantity", qty: "7777777", use: "0", sent: ["Qml##set_production##99999"], checked: true, page: "productionsetting" },
            { tag: "uncheck", qty: "250", use: "1", sent: ["Qml##set_production##0"], checked: false, page: "productionsetting" },
            { tag: "check without quantity", qty: "0", use: "0", sent: [], checked: true, page: "PlanProdQtySet" }
        ]
    }
    function test_production_check_box(row) {
        cpp_para.set_para("m_nProductionSet", row.qty)
        cpp_para.set_para("m_nUseProductionSet", row.use)
        var page = open("productionsetting")
        mouseClick(part(page, "planBox"))
        tryVerify(function() { return onPage(row.page) })
        compare(sent("ZuzAvazaMotion"), row.sent)
        compare(cpp_para.try_get_para("m_nUseProductionSet", ""), row.checked ? "1" : "0")
    }

    function test_plan_quantity_page_data() {
        return [
            { tag: "six digits", use: "1", keys: ["1", "2", "3", "4", "5", "6"], stored: "99999",
              sent: ["Qml##set_production##99999"] },
            { tag: "plan off stores only", use: "0", keys: ["4", "0"], stored: "40", sent: [] },
            // The production page then finds no quantity and switches the plan off.
            { tag: "empty is 0", use: "0", keys: ["clear"], stored: "0", sent: ["Qml##set_production##0"] }
        ]
    }
    function test_plan_quantity_page(row) {
        cpp_para.set_para("m_nProductionSet", "30")
        cpp_para.set_para("m_nUseProductionSet", row.use)
        var page = win.show_qml(planPage, win.pageArea)
        cpp_tool.clear_sent()
        compare(page.valueText, "30")
        type(page, row.keys)
        type(page, ["confirm"])
        tryVerify(function() { return onPage("productionsetting") })
        compare(cpp_para.try_get_para("m_nProductionSet", ""), row.stored)
        compare(sent("ZuzAvazaMotion"), row.sent)
        compare(part(currentPage(), "quantity").value, row.stored)
    }

    function test_plan_quantity_return_keeps_value() {
        cpp_para.set_para("m_nProductionSet", "30")
        var page = win.show_qml(planPage, win.pageArea)
        type(page, ["5", "return"])
        tryVerify(function() { return onPage("productionsetting") })
        compare(cpp_para.try_get_para("m_nProductionSet", ""), "30")
    }

    // ---- beeps ----

    function test_beep_check_boxes_data() {
        return [
            { tag: "countdown on", box: "countBee", key: "m_nEnableCountBee", from: "0", stored: "1", sent: ["Qml##CountBee##true"] },
            { tag: "countdown off", box: "countBee", key: "m_nEnableCountBee", from: "1", stored: "0", sent: ["Qml##CountBee##false"] },
            { tag: "key click on", box: "keyClick", key: "m_nEnableBtnBee", from: "0", stored: "1", sent: [] },
            { tag: "key click off", box: "keyClick", key: "m_nEnableBtnBee", from: "1", stored: "0", sent: [] }
        ]
    }
    function test_beep_check_boxes(row) {
        cpp_para.set_para(row.key, row.from)
        var page = open("beepsetting")
        compare(part(page, row.box).checked, row.from === "1")
        mouseClick(part(page, row.box))
        compare(cpp_para.try_get_para(row.key, ""), row.stored)
        compare(sent("ZuzAvazaMotion"), row.sent)
        cpp_para.set_para("m_nEnableBtnBee", "0")
    }

    // ---- factory reset ----

    function test_factory_reset_leaves_only_guest() {
        param_mge.add_new_user("U1", "1234")
        var users = param_mge.get_config_path() + "TechLibrary/MainMaterial/"
        verify(panel.exists(users + "U1"))
        var menu = open("Setting")
        tapEntry(menu, "entry_factoryReset")
        tryVerify(function() { return questions().length === 1 })
        compare(cpp_para.try_get_para("m_strMessageTitle", ""), "恢复出厂设置")
        compare(cpp_para.try_get_para("m_strMessageInfo", ""), "将删除全部用户及设置,\n确定恢复出厂设置吗？")
        mouseClick(findChild(questions()[0], "button_ok"))
        compare(sent("param_mge"), ["Qml##RestoreDefaultSet"])
        verify(!panel.exists(users + "U1"))
        verify(panel.exists(users + "Guest/0.ini"))
        verify(panel.exists(users + "Guest/7.ini"))
        compare(cpp_para.try_get_para("m_curUserName", ""), "Guest")
        compare(cpp_para.try_get_para("m_nBright", ""), "100")
    }

    // ---- texts fit their boxes, in Chinese and in English ----

    function texts(item, out) {
        for (var i = 0; i < item.children.length; ++i) {
            var c = item.children[i]
            if (c.visible && c.text !== undefined && c.truncated !== undefined && c.text !== "")
                out.push(c)
            texts(c, out)
        }
        return out
    }

    function test_texts_fit_data() {
        var pages = ["Setting", "amachineset", "alightCurtainset", "ainfraredset", "aworkSpeedset", "aLR_Delay",
                     "language", "CtrlTemperature", "CtrlBackground", "brightSetting", "productionsetting", "beepsetting",
                     "temperatureHistory"]
        var rows = []
        var en = panel.language_files().filter(function(f) { return f.indexOf("Translate_EN.qm") >= 0 })
        verify(en.length === 1)
        for (var i = 0; i < pages.length; ++i) {
            rows.push({ tag: pages[i] + " zh", page: pages[i], qm: "" })
            rows.push({ tag: pages[i] + " en", page: pages[i], qm: en[0] })
        }
        return rows
    }
    function test_texts_fit(row) {
        verify(panel.use_language(row.qm))
        cpp_para.set_para("m_nProductionSet", "250")
        var page = open(row.page)
        if (row.page === "CtrlTemperature") {
            page.unlock.apply({ taps: 5, lockShown: true, passwordShown: false, unlocked: true })
        }
        var all = texts(page, [])
        verify(all.length > 0)
        var shown = all.map(function(t) { return t.text })
        if (row.page === "Setting")
            verify(shown.indexOf(row.qm === "" ? "设置" : "Settings") >= 0, JSON.stringify(shown))
        for (var i = 0; i < all.length; ++i) {
            var t = all[i]
            verify(!t.truncated, row.page + ": " + t.text)
            if (t.width > 0 && t.wrapMode === Text.NoWrap)
                verify(t.contentWidth <= t.width + 1, row.page + ": " + t.text + " " + t.contentWidth + " > " + t.width)
        }
        panel.use_language("")
    }

    // ---- rules ----

    function test_store_values_read_as_numbers_data() {
        return [
            { tag: "plain", text: "12", whole: 12 },
            { tag: "negative", text: "-3", whole: -3 },
            { tag: "real", text: "7.9", whole: 7 },
            { tag: "empty", text: "", whole: NaN },
            { tag: "text", text: "abc", whole: NaN },
            { tag: "exponent", text: "1e9", whole: NaN },
            { tag: "trailing text", text: "5x", whole: NaN }
        ]
    }
    function test_store_values_read_as_numbers(row) {
        var v = Rules.wholeOf(row.text)
        if (isNaN(row.whole))
            verify(isNaN(v), String(v))
        else
            compare(v, row.whole)
    }
}
