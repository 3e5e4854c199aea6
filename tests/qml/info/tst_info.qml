import QtQuick 2.12
import QtTest 1.2
import DKQML 1.0
import "../ui"
import "qrc:/ZuzAvaza_new/Design/Application/js/info_rules.js" as Info

// Production, information and USB pages in the real main window, with the real modules.
UiCase {
    name: "InfoPages"

    readonly property string app: "qrc:/ZuzAvaza_new/Design/Application/"
    readonly property string usbRoot: cpp_tool.get_udisk_path().replace(/\/$/, "")

    function init() {
        cpp_para.set_para("m_nChangeLanguage", "0")
        cpp_para.set_para("m_nLanguage", "0")
        cpp_para.set_para("m_nNeedSetPara", "0")
        panel.remove_path(usbRoot)
        panel.make_dir(usbRoot)
        openWindow()
    }

    function open(address) {
        var page = win.show_qml(app + address + ".qml", win.pageArea)
        verify(page !== null, address)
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
    // What was sent, without the key clicks.
    function sent(target) {
        return Array.prototype.slice.call(cpp_tool.sent(target)).filter(function(c) {
            return c.indexOf("Qml##Bee##") !== 0
        })
    }
    // Journalled command lines other than the document viewer (which takes the
    // name as one argument, no shell).
    function shellCommands() {
        return panel.commands().filter(function(c) { return c.indexOf("evince ") !== 0 })
    }
    function messages() {
        return childrenOf(win.dialogArea, "qrc:/Dialog/ShowMessageBox.qml")
    }
    function rowsOf(page) {
        return page.usb.rows.map(function(r) { return (r.folder ? "D:" : "F:") + r.name + "|" + r.icon })
    }

    // ---- production totals ----

    function test_production_rows_from_day_records() {
        var ini = panel.config_dir() + "/TechLibrary/Production/ProductionCount.ini"
        panel.remove_path(ini)
        // Written the way machine control keeps its day records; one damaged value.
        panel.write_key(ini, "2024/10/02", "5")
        panel.write_key(ini, "2024/10/01", "12")
        panel.write_key(ini, "2023/12/31", "7")
        panel.write_key(ini, "2024/10/03", "8 9")
        cpp_para.set_para("m_nProductionCount", "24")
        cpp_para.set_para("m_nNeedSetPara", "1")
        var page = open("ProductionCalculate/ProductionCal")
        compare(part(page, "title").text, "总数: 24")
        var want = [["2023/12/31", "7"], ["2024/10/01", "12"], ["2024/10/02", "5"]]
        compare(page.rows.length, want.length)
        for (var i = 0; i < want.length; ++i) {
            var row = part(page, "row_" + i)
            compare([row.date, row.count], want[i])
        }
        verify(findChild(page, "row_3") === null, "damaged record shown")
        fuzzyCompare(page.list.contentHeight, 80 * (want.length + 1) * DKStyle.dShowRatio_H, 0.5)

        // Leaving: the work screen comes back without resending the material.
        var before = panel.link_lines().length
        cpp_tool.clear_sent()
        mouseClick(part(page, "returnKey"))
        tryVerify(function() { return onPage("ZuzAvazaDesigner") })
        wait(50)
        compare(sent("ZuzAvazaMotion").filter(function(c) { return c.indexOf("ChangeMaterialPara") >= 0 }), [])
        compare(panel.link_lines().length, before)
    }

    function test_production_rule_skips_damaged_entries() {
        compare(Info.productionRows(["2024/1/1 3", "bad", "a b c", " 4", "2024/1/2 0"]),
                [{ date: "2024/1/1", count: "3" }, { date: "2024/1/2", count: "0" }])
        compare(Info.productionRows(undefined), [])
    }

    // ---- about this machine ----

    function test_about_entries_data() {
        return [
            { tag: "factory date", entry: "productdate", page: "productdate", back: "closeKey" },
            { tag: "problems", entry: "question", page: "question", back: "closeKey" },
            { tag: "clock", entry: "machinetime", page: "machinetime", back: "closeKey" },
            { tag: "event history", entry: "eventHistory", page: "eventHistory", back: "returnKey" }
        ]
    }
    function test_about_entries(row) {
        var page = open("AboutMachine/AboutMachine")
        mouseClick(part(page, row.entry))
        tryVerify(function() { return onPage(row.page) })
        mouseClick(part(currentPage(), row.back))
        tryVerify(function() { return onPage("AboutMachine") })
        mouseClick(part(currentPage(), "returnKey"))
        tryVerify(function() { return onPage("ApplicationDesigner") })
    }

    function test_software_version() {
        var page = open("AboutMachine/AboutMachine")
        mouseClick(part(page, "version"))
        // The tap's own click, then the buzzer off before the box.
        tryVerify(function() { return messages().length === 1 })
        compare(Array.prototype.slice.call(cpp_tool.sent("pressdeck")), ["Qml##Bee##1", "Qml##Bee##0", "Qml##Bee##0"])
        compare(cpp_para.try_get_para("m_strMessageTitle", ""), "软件版本")
        compare(cpp_para.try_get_para("m_strMessageInfo", ""), "K9Max_V1.02.015")
    }

    function test_problem_texts() {
        var page = open("AboutMachine/question")
        for (var i = 0; i < 4; ++i)
            verify(findChild(page, "problem_" + i) !== null)
        compare(findChild(page, "problem_3").children[0].text, "E07")
    }

    function test_factory_date_behind_lock() {
        cpp_para.set_para("m_sProductDate", "2026-01-01")
        var page = open("AboutMachine/productdate")
        var strip = part(page, "titleStrip")
        var lock = part(page, "lockButton")
        var field = part(page, "dateField")
        for (var i = 0; i < 4; ++i)
            mouseClick(strip)
        verify(!lock.visible)
        mouseClick(strip)
        verify(lock.visible)
        verify(!field.visible)

        mouseClick(lock)
        var password = part(page, "password")
        password.text = "111111"
        mouseClick(lock)
        verify(!page.unlock.unlocked)
        tryVerify(function() { return messages().length === 1 })
        mouseClick(findChild(messages()[0], "button_ok"))
        tryVerify(function() { return messages().length === 0 })

        password.text = "314725"
        mouseClick(lock)
        verify(page.unlock.unlocked)
        tryVerify(function() { return field.visible })
        // As after the operator's tap on the field (the pop-up keyboard stays shut).
        field.focusedOnce = true
        field.text = "2025-07-3x"
        mouseClick(part(page, "confirm"))
        tryCompare(part(page, "dateText"), "text", "出厂日期: 2025-07-3x")
        compare(cpp_para.try_get_para("m_sProductDate", ""), "2025-07-3x")
        verify(!lock.visible)
        verify(!field.visible)
        verify(!password.visible)
    }

    // Typed on the pop-up keyboard, the date is stored as typed; the field opens
    // with the stored date.
    function test_factory_date_as_typed_data() {
        return [
            { tag: "stored date", stored: "2024-11-05", opens: "2024-11-05", typed: "2025-07-31" },
            { tag: "other separators", stored: "2024-11-05", opens: "2024-11-05", typed: "31.07.2025" }
        ]
    }
    function test_factory_date_as_typed(row) {
        cpp_para.set_para("m_sProductDate", row.stored)
        var page = open("AboutMachine/productdate")
        for (var i = 0; i < 5; ++i)
            mouseClick(part(page, "titleStrip"))
        mouseClick(part(page, "lockButton"))
        part(page, "password").text = "314725"
        mouseClick(part(page, "lockButton"))
        var field = part(page, "dateField")
        tryVerify(function() { return field.visible })
        compare(field.text, row.opens)
        compare(part(page, "dateText").text, "出厂日期: " + row.opens)

        mouseClick(field.textInput)
        var board = win.moveKeyBoard
        tryCompare(board, "visible", true)
        compare(findChild(board, "keyboardLine").text, row.opens)
        for (var k = 0; k < row.typed.length; ++k)
            mouseClick(findChild(board, "key_" + row.typed.charAt(k)))
        mouseClick(findChild(board, "key_ok"))
        tryCompare(board, "visible", false)
        compare(field.text, row.typed)
        compare(cpp_para.try_get_para("m_sProductDate", ""), row.typed)
        mouseClick(part(page, "confirm"))
        tryCompare(part(page, "dateText"), "text", "出厂日期: " + row.typed)
    }

    // ---- system clock ----

    function test_day_limit_data() {
        return [
            { tag: "Feb leap", y: 2024, m: 2, days: 29 },
            { tag: "Feb 2000", y: 2000, m: 2, days: 29 },
            { tag: "Feb common", y: 2023, m: 2, days: 28 },
            { tag: "Jan", y: 2023, m: 1, days: 31 },
            { tag: "Apr", y: 2023, m: 4, days: 30 },
            { tag: "Aug", y: 2023, m: 8, days: 31 },
            { tag: "Nov", y: 2023, m: 11, days: 30 },
            { tag: "Dec", y: 2023, m: 12, days: 31 }
        ]
    }
    function test_day_limit(row) {
        compare(Info.dayLimit(row.y, row.m), row.days)
        compare(Info.dayLimit(String(row.y), String(row.m)), row.days)
    }

    function test_day_follows_year_and_month_data() {
        return [
            { tag: "31 March to Feb leap", start: ["2024", "3", "31"], change: "month", to: "2", day: "29" },
            { tag: "31 March to Feb common", start: ["2023", "3", "31"], change: "month", to: "2", day: "28" },
            { tag: "31 March to April", start: ["2023", "3", "31"], change: "month", to: "4", day: "30" },
            { tag: "29 Feb to common year", start: ["2024", "2", "29"], change: "year", to: "2025", day: "28" },
            { tag: "15 stays", start: ["2024", "3", "15"], change: "month", to: "2", day: "15" }
        ]
    }
    function test_day_follows_year_and_month(row) {
        var page = open("AboutMachine/machinetime")
        part(page, "field_year").text = row.start[0]
        part(page, "field_month").text = row.start[1]
        part(page, "field_day").text = row.start[2]
        compare(part(page, "field_day").text, row.start[2])
        part(page, "field_" + row.change).text = row.to
        compare(part(page, "field_day").text, row.day)
        // The day field itself no longer takes more.
        part(page, "field_day").text = "31"
        compare(part(page, "field_day").text, String(Info.dayLimit(part(page, "field_year").text,
                                                                   part(page, "field_month").text)))
    }

    function test_clock_fields_limited_data() {
        return [
            { tag: "year high", key: "year", typed: "2099", shown: "2037" },
            { tag: "month high", key: "month", typed: "13", shown: "12" },
            { tag: "hour high", key: "hour", typed: "24", shown: "23" },
            { tag: "minute high", key: "minute", typed: "75", shown: "59" },
            { tag: "second letters", key: "second", typed: "4a", shown: "4" }
        ]
    }
    function test_clock_fields_limited(row) {
        var page = open("AboutMachine/machinetime")
        part(page, "field_" + row.key).text = row.typed
        compare(part(page, "field_" + row.key).text, row.shown)
    }

    function test_clock_opens_with_panel_time_and_sets_it() {
        var now = new Date()
        var page = open("AboutMachine/machinetime")
        compare(part(page, "field_year").text, String(now.getFullYear()))
        compare(part(page, "field_month").text, String(now.getMonth() + 1))
        var typed = { year: "2024", month: "2", day: "29", hour: "13", minute: "5", second: "9" }
        for (var k in typed)
            part(page, "field_" + k).text = typed[k]
        panel.clear_commands()
        mouseClick(part(page, "confirm"))
        tryVerify(function() { return onPage("AboutMachine") })
        compare(sent("pressdeck"), ["Qml##SetMachineTime##2024-2-29 13:5:9"])
        // Journalled on the desktop, never run.
        var dates = function() {
            return panel.commands().filter(function(c) { return c.indexOf("date -s") >= 0 })
        }
        tryVerify(function() { return dates().length > 0 })
        compare(dates(), ["sudo date -s '2024-2-29 13:5:9'"])
    }

    // The fields follow the clock until the operator edits one: a late confirm
    // must not set the clock back by the time spent on the page.
    function test_clock_fields_follow_until_edited_data() {
        return [
            { tag: "untouched", edit: "", sent: "2031-5-6 7:8:9" },
            { tag: "minute typed", edit: "minute", sent: "2030-1-2 3:30:5" }
        ]
    }
    function test_clock_fields_follow_until_edited(row) {
        var page = open("AboutMachine/machinetime")
        page.clock = function() { return new Date(2030, 0, 2, 3, 4, 5) }
        tryCompare(part(page, "field_year"), "text", "2030")
        compare(part(page, "field_second").text, "5")
        if (row.edit !== "")
            part(page, "field_" + row.edit).text = "30"
        page.clock = function() { return new Date(2031, 4, 6, 7, 8, 9) }
        if (row.edit === "")
            tryCompare(part(page, "field_year"), "text", "2031")
        else
            compare(part(page, "field_year").text, "2030")
        mouseClick(part(page, "confirm"))
        tryVerify(function() { return onPage("AboutMachine") })
        compare(sent("pressdeck"), ["Qml##SetMachineTime##" + row.sent])
    }

    // ---- USB disk ----

    function test_open_pdf_data() {
        return [
            { tag: "upper", name: "manual.PDF", opens: true },
            { tag: "lower", name: "manual.pdf", opens: true },
            { tag: "two dots", name: "manual.a.pdf", opens: false },
            { tag: "mixed case", name: "manual.Pdf", opens: false },
            { tag: "no dot", name: "manualpdf", opens: false },
            { tag: "picture", name: "photo.jpg", opens: false },
            { tag: "hostile", name: "a;reboot $(id) 'x\".pdf", opens: true }
        ]
    }
    function test_open_pdf(row) {
        verify(panel.write_file(usbRoot + "/" + row.name, "%PDF-1.4\n"))
        var page = open("UsbView/UsbView")
        var r = part(page, "row_0")
        compare(r.row.name, row.name)
        panel.clear_commands()
        mouseClick(r)
        compare(sent("pressdeck"), row.opens ? ["Qml##openPDF##" + cpp_tool.get_udisk_path() + row.name] : [])
        // Nothing runs from a name.
        compare(shellCommands(), [])
        compare(Info.isPdf(row.name), row.opens)
    }

    function test_folders_first_then_files_with_pictures() {
        panel.make_dir(usbRoot + "/zeta")
        panel.make_dir(usbRoot + "/Alpha dir")
        panel.write_file(usbRoot + "/a.jpg", "x")
        panel.write_file(usbRoot + "/b.PNG", "x")
        panel.write_file(usbRoot + "/c.pdf", "x")
        panel.write_file(usbRoot + "/d.tar.gz", "x")
        panel.write_file(usbRoot + "/README", "x")
        var page = open("UsbView/UsbView")
        compare(rowsOf(page), ["D:Alpha dir|文件夹.png", "D:zeta|文件夹.png",
                               "F:README|文档.png", "F:a.jpg|图片.png", "F:b.PNG|图片.png",
                               "F:c.pdf|pdf.png", "F:d.tar.gz|文档.png"])
        // A folder is no document, whatever its name.
        panel.make_dir(usbRoot + "/0.pdf")
        mouseClick(part(page, "refresh"))
        tryVerify(function() { return page.usb.rows[0].name === "0.pdf" })
        mouseClick(part(page, "row_0"))
        compare(sent("pressdeck"), [])
    }

    // Without a stick the pages say so, rather than show an empty list.
    function test_no_stick_said_data() {
        return [
            { tag: "no stick", stick: false, view: "未找到U盘", import: "未找到U盘" },
            { tag: "empty stick", stick: true, view: "", import: "U盘中没有材质文件" }
        ]
    }
    function test_no_stick_said(row) {
        if (!row.stick)
            panel.remove_path(usbRoot)
        var page = open("UsbView/UsbView")
        var said = part(page, "noStick")
        compare(said.visible ? said.text : "", row.view)
        compare(page.usb.rows.length, 0)
        mouseClick(part(page, "importMaterials"))
        tryVerify(function() { return onPage("UsbImport") })
        said = part(currentPage(), "empty")
        verify(said.visible)
        compare(said.text, row.import)
        // A stick put in later is listed on refresh.
        page = open("UsbView/UsbView")
        panel.make_dir(usbRoot + "/Docs")
        mouseClick(part(page, "refresh"))
        tryVerify(function() { return page.usb.rows.length === 1 })
        verify(!part(page, "noStick").visible)
        compare(rowsOf(page), ["D:Docs|文件夹.png"])
    }

    function test_missing_update_data() {
        return [
            { tag: "software", button: "updateSoftware", title: "升级软件", info: "升级文件不存在，请检查。" },
            { tag: "language", button: "updateLanguage", title: "升级语言包", info: "升级语言包不存在，请检查。" }
        ]
    }
    function test_missing_update(row) {
        // Look-alikes of what the updates want.
        panel.write_file(usbRoot + "/KestrelK9Max.bak", "x")
        panel.make_dir(usbRoot + "/KestrelK9Max")
        panel.write_file(usbRoot + "/Language", "not a folder")
        var page = open("UsbView/UsbView")
        var quits = 0
        page.usb.quit = function() { ++quits }
        panel.clear_commands()
        mouseClick(part(page, row.button))
        tryVerify(function() { return messages().length === 1 })
        compare(cpp_para.try_get_para("m_strMessageTitle", ""), row.title)
        compare(cpp_para.try_get_para("m_strMessageInfo", ""), row.info)
        compare(sent("pressdeck"), [])
        compare(quits, 0)
        compare(panel.commands(), [])
        verify(onPage("UsbView"))
    }

    function test_update_found_data() {
        return [
            { tag: "software", button: "updateSoftware", cmd: "Qml##update_sys" },
            { tag: "language", button: "updateLanguage", cmd: "Qml##update_lang", result: "语言包更新完成,请重新开机!" }
        ]
    }
    function test_update_found(row) {
        panel.write_file(usbRoot + "/KestrelK9Max", "binary")
        panel.write_file(usbRoot + "/Language/Translate_EN.qm", "x")
        var page = open("UsbView/UsbView")
        var quits = 0
        page.usb.quit = function() { ++quits }
        mouseClick(part(page, row.button))
        if (row.result) {
            // The language update's result is read before the program ends.
            tryVerify(function() { return messages().length === 1 })
            compare(findChild(messages()[0], "messageText").text, row.result)
            compare(quits, 0)
            closeMessage()
        }
        tryVerify(function() { return quits === 1 })
        compare(sent("pressdeck"), [row.cmd])
        // The program ends without a reboot of its own: the watchdog resets the board.
        compare(shellCommands().filter(function(c) { return c.indexOf("reboot") >= 0 }), [])
    }

    function test_hostile_stick() {
        var outside = panel.root() + "/outside"
        panel.write_file(outside + "/secret.pdf", "x")
        verify(panel.make_link(outside, usbRoot + "/escape"))
        verify(panel.make_link(outside + "/secret.pdf", usbRoot + "/linked.pdf"))
        verify(panel.make_link(usbRoot + "/nowhere", usbRoot + "/dangling.pdf"))
        panel.write_file(usbRoot + "/locked.pdf", "x", 0)
        panel.write_file(usbRoot + "/line\nbreak.pdf", "x")
        var many = 3000
        for (var i = 0; i < many; ++i)
            panel.write_file(usbRoot + "/bulk/f" + i + ".txt", "")
        for (i = 0; i < many; ++i)
            panel.write_file(usbRoot + "/n" + i + ".pdf", "")
        panel.clear_commands()
        var page = open("UsbView/UsbView")
        verify(page.usb.rows.length >= many + 5)
        compare(page.usb.rows[0].name, "bulk")
        // Only the rows on screen exist.
        var list = part(page, "files")
        verify(list.count === page.usb.rows.length)
        list.positionViewAtEnd()
        // The stick pulled out under the page: an empty list, no crash.
        panel.remove_path(usbRoot)
        mouseClick(part(page, "refresh"))
        tryVerify(function() { return page.usb.rows.length === 0 })
        mouseClick(part(page, "updateSoftware"))
        tryVerify(function() { return messages().length === 1 })
        compare(shellCommands(), [])
    }

    // ---- USB transfer ----

    function questions() {
        return childrenOf(win.dialogArea, "qrc:/Dialog/ShowMessageBox_question.qml")
    }
    function closeMessage() {
        mouseClick(findChild(messages()[0], "button_ok"))
        tryVerify(function() { return messages().length === 0 })
    }
    // A material file as the panel writes it, with pressure psi.
    function materialText(psi) {
        var v = { m_nCurCountIndexL: 0, m_nCurCountIndexR: 0, m_nDestPress: psi, m_nDestPressL: psi,
                  m_nDestPressR: psi, m_nDestTemperature: 160, m_nDestTimer: 15, m_nDestTimerL1: 15,
                  m_nDestTimerL2: 0, m_nDestTimerL3: 0, m_nDestTimerL4: 0, m_nDestTimerR1: 15,
                  m_nDestTimerR2: 0, m_nDestTimerR3: 0, m_nDestTimerR4: 0, m_nSegmentCountL: 1,
                  m_nSegmentCountR: 1 }
        var t = "[General]\n"
        for (var k in v)
            t += k + "=" + v[k] + "\n"
        return t
    }

    function test_usb_export_buttons_data() {
        return [
            { tag: "production", button: "exportProduction", title: "导出产量", info: "已导出 0 天的产量到U盘:\nProduction_" },
            { tag: "no own materials", button: "exportMaterials", title: "导出材质", info: "没有可导出的自定义材质" },
            { tag: "events", button: "exportEvents", title: "导出事件", info: "已导出 " }
        ]
    }
    function test_usb_export_buttons(row) {
        panel.remove_path(panel.config_dir() + "/TechLibrary/Production/ProductionCount.ini")
        var own = panel.config_dir() + "/TechLibrary/MainMaterial/Guest/SelfMaterial"
        panel.remove_path(own)
        panel.make_dir(own)
        var page = open("UsbView/UsbView")
        mouseClick(part(page, row.button))
        tryVerify(function() { return messages().length === 1 })
        compare(cpp_para.try_get_para("m_strMessageTitle", ""), row.title)
        verify(cpp_para.try_get_para("m_strMessageInfo", "").indexOf(row.info) === 0,
               cpp_para.try_get_para("m_strMessageInfo", ""))
        closeMessage()
        verify(onPage("UsbView"))
        // What was written is listed at once.
        compare(page.usb.files.length, row.button === "exportMaterials" ? 0 : 1)
    }

    // ---- event history ----

    function rowTexts(page) {
        var out = []
        var items = page.view.contentItem.children
        for (var i = 0; i < items.length; ++i) {
            if (items[i].objectName.indexOf("row_") !== 0)
                continue
            var n = parseInt(items[i].objectName.substring(4), 10)
            out[n] = findChild(items[i], "kind").text + "|" + findChild(items[i], "detail").text
        }
        return out
    }

    function test_event_history_newest_first_with_filters() {
        panel.add_event("alarm", "E02", "", 8 * 86400)
        panel.add_event("alarm", "E01", "", 3 * 86400)
        panel.add_event("alarm_end", "E01", "75", 3 * 86400 - 75)
        panel.add_event("work_start", "", "", 600)
        panel.add_event("estop", "estop", "", 300)
        panel.add_event("alarm", "E01", "", 60)
        var page = open("AboutMachine/eventHistory")
        var all = page.events.count
        tryVerify(function() { return rowTexts(page)[0] !== undefined })
        compare(rowTexts(page).slice(0, 4), ["报警|E01", "急停|", "开始工作|", "报警解除|E01  持续 1:15"])
        mouseClick(part(page, "filter_alarms"))
        tryVerify(function() { return rowTexts(page)[2] === "报警解除|E01  持续 1:15" })
        compare(rowTexts(page).slice(0, 5), ["报警|E01", "急停|", "报警解除|E01  持续 1:15", "报警|E01", "报警|E02"])
        mouseClick(part(page, "filter_work"))
        tryVerify(function() { return rowTexts(page)[0] === "开始工作|" })
        verify(page.events.count < all)
        mouseClick(part(page, "filter_all"))
        tryCompare(page.events, "count", all)
        // Within the week: E01 twice, the emergency stop once; E02 is older.
        var counts = part(page, "alarmCounts").text
        verify(counts.indexOf("近7天报警次数: E01 ×2   ") === 0, counts)
        verify(counts.indexOf("急停 ×1") > 0 && counts.indexOf("E02") < 0, counts)
        // A new entry shows at once, on top.
        panel.add_event("work_stop", "", "", 0)
        tryVerify(function() { return rowTexts(page)[0] === "停止工作|" })
    }

    function test_event_history_makes_only_visible_rows() {
        panel.add_events(10000)
        var page = open("AboutMachine/eventHistory")
        compare(page.events.count, 10000)
        tryVerify(function() { return rowTexts(page).length > 0 })
        var made = page.view.contentItem.children.length
        verify(made < 30, made)
        page.view.positionViewAtEnd()
        tryVerify(function() { return rowTexts(page)[9999] !== undefined })
    }

    function test_usb_import_page() {
        var own = panel.config_dir() + "/TechLibrary/MainMaterial/Guest/SelfMaterial/"
        panel.remove_path(own + "A1.ini")
        panel.write_file(usbRoot + "/A1.ini", materialText(40))
        panel.write_file(usbRoot + "/Bad.ini", materialText(90))
        var page = open("UsbView/UsbView")
        mouseClick(part(page, "importMaterials"))
        tryVerify(function() { return onPage("UsbImport") })
        page = currentPage()
        compare(page.importer.files, ["A1.ini", "Bad.ini"])

        // Picked by tapping; all of them, then one.
        // Buttons act once a double tap is ruled out.
        mouseClick(part(page, "pickAll"))
        tryCompare(page.importer, "count", 2)
        mouseClick(part(page, "row_1"))
        compare(page.importer.pickedFiles(), ["A1.ini"])
        verify(part(part(page, "row_0"), "tick").visible)
        mouseClick(part(page, "importPicked"))
        tryVerify(function() { return messages().length === 1 })
        compare(cpp_para.try_get_para("m_strMessageInfo", ""), "已导入 1 个材质")
        compare(panel.read_key(own + "A1.ini", "m_nDestPress", ""), "40")
        closeMessage()
        compare(page.importer.count, 0)

        // An existing name is asked about first, and nothing is reported yet;
        // cancel imports nothing.
        panel.write_file(usbRoot + "/A1.ini", materialText(50))
        mouseClick(part(page, "pickAll"))
        tryCompare(page.importer, "count", 2)
        mouseClick(part(page, "importPicked"))
        tryVerify(function() { return questions().length === 1 })
        compare(messages().length, 0)
        compare(findChild(questions()[0], "messageText").text, "当前材质名称已存在，是否覆盖？\nA1")
        mouseClick(findChild(questions()[0], "button_cancel"))
        tryVerify(function() { return questions().length === 0 })
        compare(messages().length, 0)
        compare(panel.read_key(own + "A1.ini", "m_nDestPress", ""), "40")
        // Confirm: one report, the bad value named as the pages name it.
        mouseClick(part(page, "pickAll"))
        tryCompare(page.importer, "count", 2)
        mouseClick(part(page, "importPicked"))
        tryVerify(function() { return questions().length === 1 })
        mouseClick(findChild(questions()[0], "button_ok"))
        tryVerify(function() { return questions().length === 0 && messages().length === 1 })
        compare(findChild(messages()[0], "messageText").text, "已导入 1 个材质\n未导入:\nBad.ini: 数值超出范围: 压力")
        compare(panel.read_key(own + "A1.ini", "m_nDestPress", ""), "50")
        closeMessage()

        mouseClick(part(page, "returnKey"))
        tryVerify(function() { return onPage("UsbView") })
        mouseClick(part(currentPage(), "returnKey"))
        tryVerify(function() { return onPage("ApplicationDesigner") })
    }
}
