import QtQuick 2.12
import QtTest 1.2

// The work screen in the real main window, against the real modules.
// Preset 1 of the user Guest is the material in use.
TestCase {
    id: testCase
    name: "WorkScreen"

    property var win: null
    property var page: null
    readonly property string matFile: panel.config_dir() + "TechLibrary/MainMaterial/Guest/1.ini"
    readonly property string questionBox: "qrc:/Dialog/ShowMessageBox_question.qml"
    readonly property string messageBox: "qrc:/Dialog/ShowMessageBox.qml"

    // ---- helpers ----

    function mat(key) {
        return panel.read_key(matFile, key, "<none>")
    }
    function setMat(values) {
        for (var k in values)
            panel.write_key(matFile, k, values[k])
    }
    function setStore(values) {
        for (var k in values)
            cpp_para.set_para(k, values[k])
    }
    // The work state of the screen just shown.
    function showWork() {
        page = win.show_qml(win.firstPage, win.pageArea)
        verify(page !== null)
        return part("work").workState
    }
    function part(name) {
        var p = findChild(page, name)
        verify(p !== null, name)
        return p
    }
    function sent() {
        return cpp_tool.sent("ZuzAvazaMotion")
    }
    function sentCount(cmd) {
        return sent().filter(function (c) { return c === cmd }).length
    }
    function dialogs(src) {
        var out = []
        var kids = win.dialogArea.children
        for (var i = 0; i < kids.length; ++i) {
            if (kids[i].component_src === src)
                out.push(kids[i])
        }
        return out
    }
    function closeDialogs() {
        // A box of the link may still open while we wait (its pause is a timer),
        // so every box that shows up meanwhile is closed too, each once.
        var closed = []
        function closeAll() {
            var kids = win.dialogArea.children
            for (var i = kids.length - 1; i >= 0; --i) {
                if (kids[i].close_box !== undefined && kids[i].component_src !== "" && closed.indexOf(kids[i]) < 0) {
                    closed.push(kids[i])
                    kids[i].close_box()
                }
            }
        }
        // destroy() is deferred; a dying box would still take the next click
        tryVerify(function () { closeAll(); return win.dialogArea.children.length === 0 }, 2000)
    }
    function longPress(item) {
        mousePress(item)
        wait(1100)
        mouseRelease(item)
    }
    function segment(row, i) {
        return findChild(part(row), "segment" + i)
    }
    function text(name) {
        return findChild(part(name), "digits").text
    }
    function pageLeft() {
        return !page.visible
    }

    // ---- setup ----

    function initTestCase() {
        var c = Qt.createComponent("qrc:/main.qml")
        compare(c.status, Component.Ready, c.errorString())
        win = c.createObject(null)
        verify(win !== null)
        // The start sequence shows the work screen on its own.
        tryVerify(function () { return win.pageArea.children.length > 0 }, 3000)
    }
    function cleanupTestCase() {
        if (win)
            win.destroy()
    }

    function init() {
        closeDialogs()
        cpp_tool.delete_file(matFile)
        setMat({
            m_nDestTemperature: "180", m_nDestPress: "60", m_nDestPressL: "50", m_nDestPressR: "55",
            m_nSegmentCountL: "1", m_nSegmentCountR: "1",
            m_nDestTimerL1: "80", m_nDestTimerL2: "0", m_nDestTimerL3: "0", m_nDestTimerL4: "0",
            m_nDestTimerR1: "70", m_nDestTimerR2: "0", m_nDestTimerR3: "0", m_nDestTimerR4: "0",
            m_nCurCountIndexL: "0", m_nCurCountIndexR: "0"
        })
        setStore({
            m_curUserName: "Guest", m_strMaterialSelNameIndex: "1", m_strMaterialSelName: "DTF",
            m_nUseSeparateCounter: "0", m_nCurTemeratureUnit: "0", m_nFirstOnTemper: "0",
            m_nNeedRunBee: "0", m_nTempUp: "1", m_nNeedSetPara: "0", m_nRunMode: "1",
            m_nUseProductionSet: "0", m_nProductionDone: "0", m_nProductionCount: "0",
            m_nProductionSet: "0"
        })
        win.nRecvE08Times = 0
        win.nRecvE09Times = 0
        cpp_signal.update_zuzavaza_ErrorMsg(0)
        cpp_tool.clear_sent()
    }

    // ---- creation ----

    function test_creation_data() {
        return [
            { tag: "material parameters due", needSetPara: "1", change: true },
            { tag: "back from a setting page", needSetPara: "0", change: false }
        ]
    }
    function test_creation(d) {
        setStore({ m_nNeedSetPara: d.needSetPara })
        setMat({ m_nDestTemperature: "176.7", m_nSegmentCountL: "2", m_nDestTimerL2: "25", m_nCurCountIndexL: "1" })
        var w = showWork()
        compare(sent()[0], "Qml##ResetE05Count")
        compare(sentCount("Qml##ChangeMaterialPara##176.7##25"), d.change ? 1 : 0)
        compare(cpp_tool.sent("ZuzAvazaSerial"), ["Qml##update_UIValue"])
        compare(cpp_para.get_para("m_nNeedSetPara"), "1")
        // copies for machine control
        compare(cpp_para.get_para("m_nDestTemperature"), "176.7")
        compare(cpp_para.get_para("m_nDestTimer"), "25")
        compare(cpp_para.get_para("m_nDestTimerL2"), "25")
        compare(cpp_para.get_para("m_nDestPress"), "60")
        compare(cpp_para.get_para("m_nCurCountIndexL"), "1")
        compare(findChild(page, "setTemperature").text, "176℃")
        compare(text("counterL"), "25S")
    }

    // The work state stands without the page, for the pages that reuse it:
    // it loads the material, writes file and store in pairs and asks through
    // the main window.
    function test_state_without_page() {
        setMat({ m_nSegmentCountL: "2", m_nDestTimerL2: "25", m_nCurCountIndexL: "1" })
        var c = Qt.createComponent("qrc:/ZuzAvaza_new/Design/ZuzAvazaWorkState.qml")
        compare(c.status, Component.Ready, c.errorString())
        var st = c.createObject(testCase)
        verify(st !== null)
        st.load()
        compare([st.nSegmentCount, st.nSelL, st.strCountL], [2, 1, "25S"])
        compare(cpp_para.get_para("m_nDestTimer"), "25")
        st.addSegment(0)
        compare([mat("m_nSegmentCountL"), cpp_para.get_para("m_nSegmentCountL")], ["3", "3"])
        compare([mat("m_nDestTimerL3"), cpp_para.get_para("m_nDestTimerL3")], ["25", "25"])
        compare([mat("m_nCurCountIndexL"), cpp_para.get_para("m_nCurCountIndexL")], ["2", "2"])
        st.askDelete(0, 2)
        compare(dialogs(questionBox).length, 1)
        compare(cpp_para.get_para("m_strMessageCmd"), "Qml##delete_counter##0##2")
        // It follows the controller's reports by itself.
        cpp_signal.update_zuzavaza_workui(true)
        verify(!st.bTempEnabled)
        st.destroy()
    }

    function test_second_visit_starts_at_segment_1() {
        setMat({ m_nSegmentCountL: "3", m_nDestTimerL2: "20", m_nDestTimerL3: "30", m_nCurCountIndexL: "2" })
        var w = showWork()
        compare(w.nSelL, 2)
        verify(Qt.colorEqual(segment("rowL", 2).color, "#2a7fff"))
        compare(text("counterL"), "30S")
        compare(mat("m_nCurCountIndexL"), "0")
        compare(mat("m_nCurCountIndexR"), "0")

        w = showWork()
        compare(w.nSelL, 0)
        verify(Qt.colorEqual(segment("rowL", 0).color, "#2a7fff"))
        verify(Qt.colorEqual(segment("rowL", 2).color, "#263A89"))
        compare(text("counterL"), "80S")
    }

    // ---- temperature ----

    function test_locked_display_data() {
        return [
            { tag: "185 shows 180", raw: 1850, shown: "180℃" },
            { tag: "191 shows 191", raw: 1910, shown: "191℃" },
            { tag: "170 shows 180", raw: 1700, shown: "180℃" },
            { tag: "169 shows 169", raw: 1690, shown: "169℃" }
        ]
    }
    function test_locked_display(d) {
        setStore({ m_nFirstOnTemper: "1" })
        showWork()
        cpp_signal.update_cur_act_temperature(d.raw)
        compare(findChild(page, "actTemperature").text, d.shown)
        compare(sentCount("Qml##run_Bee"), 0)
    }

    function test_first_heat_beeps_once() {
        setStore({ m_nNeedRunBee: "1" })
        var w = showWork()
        cpp_signal.update_cur_act_temperature(1790)
        compare(findChild(page, "actTemperature").text, "179℃")
        compare(sentCount("Qml##run_Bee"), 0)
        compare(cpp_para.get_para("m_nFirstOnTemper"), "0")

        cpp_signal.update_cur_act_temperature(1810)
        compare(findChild(page, "actTemperature").text, "180℃")
        compare(sentCount("Qml##run_Bee"), 1)
        compare(cpp_para.get_para("m_nFirstOnTemper"), "1")
        compare(cpp_para.get_para("m_nNeedRunBee"), "0")

        // released by choosing a material, then reached again: no beep
        cpp_signal.update_zuzavaza_FirstOnTemper()
        compare(cpp_para.get_para("m_nFirstOnTemper"), "0")
        cpp_signal.update_cur_act_temperature(1900)
        compare(findChild(page, "actTemperature").text, "190℃")
        cpp_signal.update_cur_act_temperature(1805)
        compare(findChild(page, "actTemperature").text, "180℃")
        compare(sentCount("Qml##run_Bee"), 1)

        // nor on a later visit
        cpp_para.set_para("m_nFirstOnTemper", "0")
        showWork()
        cpp_signal.update_cur_act_temperature(1800)
        compare(sentCount("Qml##run_Bee"), 1)
    }

    // Until the controller reports, the link holds only its start value (3 ℃):
    // nothing is shown as live, nothing locks or beeps on it.
    function test_no_temperature_before_first_report_data() {
        return [
            { tag: "celsius", unit: "0", raw: 2200, shown: "220℃" },
            { tag: "fahrenheit", unit: "1", raw: 2200, shown: "428℉" }
        ]
    }
    function test_no_temperature_before_first_report(d) {
        setMat({ m_nDestTemperature: "3" })
        setStore({ m_nCurTemeratureUnit: d.unit, m_nNeedRunBee: "1", m_nFirstOnTemper: "0" })
        panel.set_controller_reported(false)
        showWork()
        compare(findChild(page, "actTemperature").text, "---")
        // What the screen gets from the link before a report: its start value.
        cpp_signal.update_cur_act_temperature(30)
        compare(findChild(page, "actTemperature").text, "---")
        compare(sentCount("Qml##run_Bee"), 0)
        compare(cpp_para.get_para("m_nFirstOnTemper"), "0")
        panel.set_controller_reported(true)
        cpp_signal.update_cur_act_temperature(d.raw)
        compare(findChild(page, "actTemperature").text, d.shown)
    }

    function test_fahrenheit() {
        setMat({ m_nDestTemperature: "176.7" })
        setStore({ m_nCurTemeratureUnit: "1" })
        showWork()
        compare(findChild(page, "setTemperature").text, "350℉")
        cpp_signal.update_cur_act_temperature(1767)
        compare(findChild(page, "actTemperature").text, "350℉")
        compare(cpp_para.get_para("m_nFirstOnTemper"), "1")
    }

    function test_temperature_bar() {
        showWork()
        var cover = findChild(findChild(page, "temperatureBar"), "cover")
        cpp_signal.update_cur_act_temperature(900)
        compare(part("work").workState.temperatureRate, 50)
        fuzzyCompare(cover.width, findChild(page, "temperatureBar").width / 2, 0.5)
    }

    function test_temperature_tap_releases_lock() {
        setStore({ m_nFirstOnTemper: "1" })
        showWork()
        mouseClick(part("temperaturePanel"))
        compare(cpp_para.get_para("m_nFirstOnTemper"), "0")
        verify(pageLeft())
    }

    // ---- run state ----

    function test_running_ignores_taps_but_pressure() {
        setMat({ m_nSegmentCountL: "2", m_nDestTimerL2: "30" })
        var w = showWork()
        cpp_signal.update_zuzavaza_workui(true)
        verify(!part("temperaturePanel").enabled)
        verify(!part("countdownPanel").enabled)
        cpp_para.set_para("m_nSideTimerSet", "9")
        mouseClick(part("temperaturePanel"))
        mouseClick(part("counterL"))
        mouseClick(segment("rowL", 1))
        mouseClick(part("modeCheck"))
        verify(!pageLeft())
        compare(w.nSelL, 0)
        compare(cpp_para.get_para("m_nUseSeparateCounter"), "0")
        compare(cpp_para.get_para("m_nSideTimerSet"), "9")
        compare(sent().filter(function (c) { return c.indexOf("Change_") >= 0 }), [])

        cpp_signal.update_print_stopwork()
        verify(part("temperaturePanel").enabled)
        verify(!part("countdownPanel").enabled)

        mouseClick(part("pressureCommon"))
        compare(cpp_para.get_para("m_nSideTimerSet"), "0")
        verify(pageLeft())
    }

    // Locked controls say so without moving: a lock mark over the panels,
    // dimmed keys; the live values stay as bright as before.
    function test_running_shows_locked_controls() {
        var w = showWork()
        var names = ["temperaturePanel", "countdownPanel", "modeCheck", "modeLabel", "rowL"]
        var sw = findChild(page, "runModeSwitch")
        function places() {
            var out = names.map(function (n) { var p = part(n); return [p.x, p.y, p.width, p.height] })
            out.push([sw.x, sw.y, sw.width, sw.height])
            return JSON.stringify(out)
        }
        var before = places()
        verify(!part("temperatureLock").visible)
        verify(!part("countdownLock").visible)
        compare(sw.opacity, 1)
        compare(part("modeCheck").opacity, 1)

        cpp_signal.update_zuzavaza_workui(true)
        compare(places(), before)
        verify(part("temperatureLock").visible)
        verify(part("countdownLock").visible)
        verify(sw.opacity < 1)
        verify(part("modeCheck").opacity < 1)
        verify(part("rowL").opacity < 1)
        compare(part("counterL").opacity, 1)
        compare(part("actTemperature").opacity, 1)
        compare(part("pressureCommon").opacity, 1)

        // The temperature panel is usable again at once after stop.
        cpp_signal.update_print_stopwork()
        verify(!part("temperatureLock").visible)
        verify(part("countdownLock").visible)
        cpp_signal.update_zuzavaza_workui(false)
        verify(!part("countdownLock").visible)
        compare(sw.opacity, 1)
        compare(places(), before)
    }

    function test_pressure_strips_data() {
        return [
            { tag: "common", separate: "0", strip: "pressureCommon", side: "0", shown: "60psi" },
            { tag: "left", separate: "1", strip: "pressureL", side: "1", shown: "50psi" },
            { tag: "right", separate: "1", strip: "pressureR", side: "2", shown: "55psi" }
        ]
    }
    function test_pressure_strips(d) {
        setStore({ m_nUseSeparateCounter: d.separate })
        showWork()
        var strip = part(d.strip)
        verify(strip.visible)
        var found = false
        for (var i = 0; i < strip.children.length; ++i)
            found = found || strip.children[i].text === d.shown
        verify(found, d.shown)
        mouseClick(strip)
        compare(cpp_para.get_para("m_nSideTimerSet"), d.side)
        verify(pageLeft())
    }

    function test_run_start_fills_time_bar() {
        var w = showWork()
        cpp_signal.update_zuzavaza_currentside(0)
        cpp_signal.update_zuzavaza_workui(true)
        cpp_signal.update_cur_act_heat_second(20)
        compare(w.secondRate, 25)
        compare(text("counterL"), "20S")
        cpp_signal.update_zuzavaza_workui(false)
        cpp_signal.update_zuzavaza_workui(true)
        compare(w.secondRate, 100)
    }

    // ---- countdown by station ----

    // Left times 10, 20, 30; right 11, 21, 31; current left 1, right 2.
    function test_countdown_data() {
        return [
            { tag: "separate left", separate: "1", side: 0, counter: "counterL", other: "counterR", follow: "7S", reset: "31S", dest: 20 },
            { tag: "separate right", separate: "1", side: 1, counter: "counterR", other: "counterL", follow: "7S", reset: "20S", dest: 31 },
            { tag: "common left", separate: "0", side: 0, counter: "counterL", other: "counterMirror", follow: "7S", reset: "30S", dest: 20 },
            { tag: "common right", separate: "0", side: 1, counter: "counterMirror", other: "counterL", follow: "7S", reset: "20S", dest: 30 }
        ]
    }
    function test_countdown(d) {
        setStore({ m_nUseSeparateCounter: d.separate })
        setMat({ m_nSegmentCountL: "3", m_nSegmentCountR: "3",
                 m_nDestTimerL1: "10", m_nDestTimerL2: "20", m_nDestTimerL3: "30",
                 m_nDestTimerR1: "11", m_nDestTimerR2: "21", m_nDestTimerR3: "31",
                 m_nCurCountIndexL: "1", m_nCurCountIndexR: "2" })
        var w = showWork()
        cpp_signal.update_zuzavaza_currentside(d.side)
        cpp_signal.update_zuzavaza_workui(true)
        cpp_signal.update_cur_act_heat_second(7)
        compare(text(d.counter), d.follow)
        compare(text(d.other), d.reset)
        compare(w.nDestCount, d.dest)
        cpp_signal.update_zuzavaza_workui(false)
        cpp_signal.update_cur_act_heat_second(7)
        compare(w.secondRate, 100)
        verify(text(d.counter) !== "7S")
    }

    function test_station_change_switches_common_view() {
        setMat({ m_nSegmentCountL: "2", m_nDestTimerL2: "30" })
        var w = showWork()
        verify(part("viewMirror").visible)
        cpp_signal.update_zuzavaza_currentside(0)
        verify(part("viewL").visible)
        verify(!part("viewMirror").visible)
        cpp_signal.update_zuzavaza_currentside(1)
        verify(part("viewMirror").visible)
        // between the stations the view stays
        cpp_signal.update_zuzavaza_currentside(0.5)
        verify(part("viewMirror").visible)
        cpp_signal.update_cur_act_heat_second(5)
        compare(text("counterMirror"), "80S")
    }

    // ---- segments ----

    function test_tap_selects_segment() {
        setMat({ m_nSegmentCountL: "3", m_nDestTimerL2: "20", m_nDestTimerL3: "30" })
        setStore({ m_nUseSeparateCounter: "1" })
        var w = showWork()
        mouseClick(segment("rowL", 2))
        compare(w.nSelL, 2)
        compare(text("counterL"), "30S")
        compare(mat("m_nCurCountIndexL"), "2")
        compare(cpp_para.get_para("m_nCurCountIndexL"), "2")
        compare(sentCount("Qml##Change_IndexL##2"), 1)
        // the screen's own current segment follows the controller only
        compare(w.nCountDownIDL, 0)
        mouseClick(segment("rowR", 0))
        compare(sentCount("Qml##Change_IndexR##0"), 1)
    }

    function test_counter_opens_time_page_data() {
        return [
            { tag: "left view", separate: "0", side: 0, counter: "counterL", row: "rowL", setKey: "2", key: "m_nCurCountIndexL" },
            { tag: "right station view", separate: "0", side: 1, counter: "counterMirror", row: "rowMirror", setKey: "2", key: "m_nCurCountIndexL" },
            { tag: "separate right", separate: "1", side: 1, counter: "counterR", row: "rowR", setKey: "6", key: "m_nCurCountIndexR" }
        ]
    }
    function test_counter_opens_time_page(d) {
        setStore({ m_nUseSeparateCounter: d.separate })
        setMat({ m_nSegmentCountL: "3", m_nSegmentCountR: "3" })
        showWork()
        cpp_signal.update_zuzavaza_currentside(d.side)
        mouseClick(segment(d.row, 2))
        mouseClick(part(d.counter))
        compare(cpp_para.get_para("m_nSideTimerSet"), d.setKey)
        compare(mat(d.key), "2")
        compare(cpp_para.get_para(d.key), "2")
        verify(pageLeft())
    }

    function test_add_segment_data() {
        return [
            { tag: "takes the last time", separate: "0", side: "L", count: "1", last: { m_nDestTimerL1: "25" }, time: "25" },
            { tag: "80 when the last key is missing", separate: "0", side: "L", count: "2", last: {}, time: "80", drop: "m_nDestTimerL2" },
            { tag: "fourth hides plus", separate: "0", side: "L", count: "3", last: { m_nDestTimerL3: "40" }, time: "40" },
            { tag: "right station", separate: "1", side: "R", count: "2", last: { m_nDestTimerR2: "33" }, time: "33" }
        ]
    }
    function test_add_segment(d) {
        setStore({ m_nUseSeparateCounter: d.separate })
        var counts = {}
        counts["m_nSegmentCount" + d.side] = d.count
        setMat(counts)
        setMat(d.last)
        if (d.drop) {
            // rewrite the file without the last segment's key
            cpp_tool.delete_file(matFile)
            setMat({ m_nSegmentCountL: d.count, m_nDestTimerL1: "80" })
        }
        var w = showWork()
        cpp_signal.update_zuzavaza_currentside(0)
        var row = d.side === "L" ? "rowL" : "rowR"
        var n = Number(d.count)
        mouseClick(findChild(part(row), "segmentAdd"))
        compare(mat("m_nSegmentCount" + d.side), String(n + 1))
        compare(cpp_para.get_para("m_nSegmentCount" + d.side), String(n + 1))
        compare(mat("m_nDestTimer" + d.side + (n + 1)), d.time)
        compare(cpp_para.get_para("m_nDestTimer" + d.side + (n + 1)), d.time)
        compare(sentCount("Qml##Update_DestTime##Append" + d.side + "##" + n + "##" + d.time), 1)
        compare(sent().filter(function (c) { return c.indexOf("Change_Index") >= 0 }), [])
        compare(d.side === "L" ? w.nSelL : w.nSelR, n)
        if (d.side === "L")
            compare(w.nSelMirror, n)
        compare(text(d.side === "L" ? "counterL" : "counterR"), d.time + "S")
        compare(findChild(part(row), "segmentAdd").visible, n + 1 < 4)
        verify(segment(row, n) !== null)
    }

    // Three segments 10, 20, 30 on the left (common counter).
    function test_delete_segment_data() {
        return [
            { tag: "selected last", selected: "2", index: 2, count: 2, sel: 1, times: ["10", "20", "0"], shown: "20S" },
            { tag: "selected middle", selected: "1", index: 1, count: 2, sel: 1, times: ["10", "30", "0"], shown: "30S" },
            { tag: "left of the selection", selected: "2", index: 0, count: 2, sel: 1, times: ["20", "30", "0"], shown: "30S" }
        ]
    }
    function test_delete_segment(d) {
        setMat({ m_nSegmentCountL: "3", m_nDestTimerL1: "10", m_nDestTimerL2: "20", m_nDestTimerL3: "30",
                 m_nCurCountIndexL: d.selected })
        setStore({ m_strMessageCmd: "" })
        var w = showWork()
        cpp_signal.update_zuzavaza_currentside(0)
        longPress(segment("rowL", d.index))
        var box = dialogs(questionBox)
        compare(box.length, 1)
        compare(cpp_para.get_para("m_strMessageTitle"), "取消倒计时")
        compare(cpp_para.get_para("m_strMessageInfo"), "删除第" + (d.index + 1) + "段预设时间?")
        compare(cpp_para.get_para("m_strMessageCmd"), "Qml##delete_counter##0##" + d.index)
        compare(cpp_para.get_para("m_strMessageCmdTo"), "ZuzAvazaMotion")
        // nothing changes before machine control confirms
        compare(w.nSegmentCount, 3)

        mouseClick(findChild(box[0], "button_ok"))
        compare(w.nSegmentCount, d.count)
        compare(w.nSelL, d.sel)
        compare(mat("m_nSegmentCountL"), String(d.count))
        compare(cpp_para.get_para("m_nSegmentCountL"), String(d.count))
        for (var k = 0; k < 3; ++k) {
            compare(mat("m_nDestTimerL" + (k + 1)), d.times[k], "file L" + (k + 1))
            compare(cpp_para.get_para("m_nDestTimerL" + (k + 1)), d.times[k], "store L" + (k + 1))
        }
        compare(mat("m_nCurCountIndexL"), String(d.sel))
        compare(text("counterL"), d.shown)
        var s = sent()
        var del = s.indexOf("Qml##Update_DestTime##DeleteL##" + d.index + "##0")
        verify(del >= 0)
        compare(s.indexOf("Qml##Change_IndexL##" + d.sel), del + 1)
        compare(findChild(part("rowL"), "segment2"), null)
    }

    function test_delete_right_segment() {
        setStore({ m_nUseSeparateCounter: "1" })
        setMat({ m_nSegmentCountR: "2", m_nDestTimerR1: "11", m_nDestTimerR2: "21", m_nCurCountIndexR: "1" })
        var w = showWork()
        longPress(segment("rowR", 0))
        compare(cpp_para.get_para("m_strMessageCmd"), "Qml##delete_counter##1##0")
        mouseClick(findChild(dialogs(questionBox)[0], "button_ok"))
        compare(w.nSegmentCount2, 1)
        compare(w.nSelR, 0)
        compare(mat("m_nDestTimerR1"), "21")
        compare(mat("m_nDestTimerR2"), "0")
        compare(text("counterR"), "21S")
        verify(sentCount("Qml##Update_DestTime##DeleteR##0##0") === 1)
        verify(sentCount("Qml##Change_IndexR##0") === 1)
        compare(w.nSegmentCount, 1)
    }

    function test_single_segment_cannot_be_deleted() {
        setStore({ m_strMessageCmd: "" })
        var w = showWork()
        longPress(segment("rowMirror", 0))
        compare(dialogs(questionBox).length, 0)
        compare(cpp_para.get_para("m_strMessageCmd"), "")
        // a confirmation arriving anyway leaves the station its segment
        ZuzAvazaMotion.update_delete_counter(0, 0)
        compare(w.nSegmentCount, 1)
        compare(mat("m_nSegmentCountL"), "1")
    }

    function test_delete_needs_confirmation() {
        setMat({ m_nSegmentCountL: "2", m_nDestTimerL2: "20" })
        var w = showWork()
        longPress(segment("rowMirror", 1))
        var box = dialogs(questionBox)
        compare(box.length, 1)
        mouseClick(findChild(box[0], "button_cancel"))
        compare(w.nSegmentCount, 2)
        compare(mat("m_nSegmentCountL"), "2")
        compare(mat("m_nDestTimerL2"), "20")
        compare(sent().filter(function (c) { return c.indexOf("delete_counter") >= 0 || c.indexOf("Delete") >= 0 }), [])
        // an index machine control never had is ignored
        ZuzAvazaMotion.update_delete_counter(0, 5)
        compare(w.nSegmentCount, 2)
    }

    function test_mode_switch() {
        setMat({ m_nSegmentCountL: "3", m_nSegmentCountR: "2", m_nCurCountIndexL: "2",
                 m_nDestTimerL2: "20", m_nDestTimerL3: "30", m_nDestTimerR2: "21" })
        var w = showWork()
        cpp_signal.update_zuzavaza_currentside(0)
        mouseClick(part("modeCheck"))
        compare(cpp_para.get_para("m_nUseSeparateCounter"), "1")
        verify(part("viewR").visible)
        verify(part("viewL").visible)
        compare([w.nSelL, w.nSelMirror, w.nSelR], [0, 0, 0])
        compare([mat("m_nCurCountIndexL"), mat("m_nCurCountIndexR")], ["0", "0"])
        compare([cpp_para.get_para("m_nCurCountIndexL"), cpp_para.get_para("m_nCurCountIndexR")], ["0", "0"])
        compare(cpp_para.get_para("m_nDestTimerR1"), "70")
        compare(cpp_para.get_para("m_nDestTimerR2"), "21")
        compare(cpp_para.get_para("m_nRunSide"), "0")
        compare(text("counterL"), "80S")
        compare(text("counterR"), "70S")
        compare(part("rowR").count, 2)
        compare(sentCount("Qml##Change_Separate"), 1)

        // back to the common counter: the right keys take the left times
        cpp_signal.update_zuzavaza_currentside(1)
        mouseClick(part("modeCheck"))
        compare(cpp_para.get_para("m_nUseSeparateCounter"), "0")
        verify(!part("viewR").visible)
        verify(part("viewMirror").visible)
        compare(cpp_para.get_para("m_nDestTimerR1"), "80")
        compare(cpp_para.get_para("m_nDestTimerR3"), "30")
        compare(mat("m_nDestTimerR2"), "21")
        compare(sentCount("Qml##Change_Separate"), 2)
    }

    function test_reported_segment_data() {
        return [
            { tag: "common left", separate: "0", left: true, k: 2, list: "nSelL", counter: "counterL", shown: "30S", view: "viewMirror", key: "m_nCurCountIndexL" },
            { tag: "common right", separate: "0", left: false, k: 1, list: "nSelMirror", counter: "counterMirror", shown: "20S", view: "viewL", key: "m_nCurCountIndexR" },
            { tag: "separate right", separate: "1", left: false, k: 1, list: "nSelR", counter: "counterR", shown: "21S", view: "viewR", key: "m_nCurCountIndexR" }
        ]
    }
    function test_reported_segment(d) {
        setStore({ m_nUseSeparateCounter: d.separate })
        setMat({ m_nSegmentCountL: "3", m_nSegmentCountR: "3", m_nDestTimerL2: "20", m_nDestTimerL3: "30",
                 m_nDestTimerR2: "21", m_nDestTimerR3: "31" })
        var w = showWork()
        if (d.left)
            ZuzAvazaMotion.update_countdownID_L(d.k)
        else
            ZuzAvazaMotion.update_countdownID_R(d.k)
        compare(w[d.list], d.k)
        compare(text(d.counter), d.shown)
        verify(part(d.view).visible)
        compare(mat(d.key), String(d.k))
        compare(cpp_para.get_para(d.key), String(d.k))
    }

    // ---- top bar ----

    function test_production_count() {
        cpp_para.set_para("m_nProductionCount", "17")
        showWork()
        var count = findChild(page, "count")
        compare(count.text, "17")
        cpp_signal.update_zuzavaza_workcount(100000)
        compare(count.text, "1")
        cpp_signal.update_zuzavaza_workcount(99999)
        compare(count.text, "99999")
        cpp_signal.update_zuzavaza_setprdcount(5)
        compare(count.text, "99999")
        // a stored total past 99999 reads the same when the screen is built again
        cpp_para.set_para("m_nProductionCount", "100002")
        showWork()
        compare(findChild(page, "count").text, "3")

        setStore({ m_nUseProductionSet: "1", m_nProductionSet: "300" })
        showWork()
        count = findChild(page, "count")
        compare(count.text, "0/300")
        cpp_signal.update_zuzavaza_setprdcount(12)
        compare(count.text, "12/300")
        cpp_signal.update_zuzavaza_workcount(40)
        compare(count.text, "12/300")
    }

    function test_production_tile_while_running() {
        showWork()
        cpp_signal.update_zuzavaza_workui(true)
        verify(!findChild(page, "productionTile").enabled)
        verify(findChild(page, "materialTile").enabled)
        cpp_signal.update_zuzavaza_workui(false)
        mouseClick(findChild(page, "productionTile"))
        verify(pageLeft())
    }

    function test_material_tile_data() {
        return [
            { tag: "preset", index: "4", name: "x", label: "布艺", opens: false },
            { tag: "own material", index: "8", name: "Mine", label: "Mine", opens: true }
        ]
    }
    function test_material_tile(d) {
        setStore({ m_strMaterialSelNameIndex: d.index, m_strMaterialSelName: d.name })
        showWork()
        compare(findChild(page, "material").text, d.label)
        mouseClick(findChild(page, "materialTile"))
        compare(pageLeft(), d.opens)
    }

    function test_clock_format() {
        showWork()
        verify(/^  \d\d-\d\d-\d\d  \d\d:\d\d$/.test(findChild(page, "clock").text), findChild(page, "clock").text)
    }

    // ---- bottom bar ----

    function test_start_refused_when_plan_done() {
        setStore({ m_nUseProductionSet: "1", m_nProductionDone: "1" })
        showWork()
        mouseClick(findChild(page, "startKey"))
        compare(sentCount("Qml##autostart"), 0)
        var box = dialogs(questionBox)
        compare(box.length, 1)
        compare(cpp_para.get_para("m_strMessageTitle"), "模式选择")
        compare(cpp_para.get_para("m_strMessageInfo"), "目标产量已完成，切换为手动模式？")
        compare(cpp_para.get_para("m_strMessageCmd"), "Qml##set_production##0")
        verify(findChild(page, "startKey").visible)

        mouseClick(findChild(box[0], "button_ok"))
        compare(sentCount("Qml##set_production##0"), 2)
        compare(cpp_para.get_para("m_nUseProductionSet"), "0")
    }

    function test_start_with_plan_open() {
        setStore({ m_nUseProductionSet: "1", m_nProductionDone: "0" })
        showWork()
        mouseClick(findChild(page, "startKey"))
        compare(sentCount("Qml##autostart"), 1)
        compare(dialogs(questionBox).length, 0)
        verify(findChild(page, "stopKey").visible)
        verify(!findChild(page, "startKey").visible)
    }

    function test_start_disabled_semi_automatic() {
        setStore({ m_nRunMode: "0" })
        showWork()
        var start = findChild(page, "startKey")
        verify(start.visible)
        verify(!start.enabled)
        mouseClick(start)
        compare(sentCount("Qml##autostart"), 0)
    }

    function test_run_mode_switch() {
        setStore({ m_nRunMode: "0" })
        showWork()
        var sw = findChild(page, "runModeSwitch")
        compare(sw.currIndex, 0)
        mouseClick(findChild(sw, "half1"))
        compare(sentCount("Qml##RunMode##1"), 1)
        compare(cpp_para.get_para("m_nRunMode"), "1")
        verify(findChild(page, "startKey").enabled)
    }

    function test_move_right_only_at_a_station() {
        showWork()
        var move = findChild(page, "moveRightKey")
        verify(!move.visible)
        cpp_signal.update_zuzavaza_currentside(1)
        verify(move.visible)
        cpp_signal.update_zuzavaza_currentside(0.5)
        verify(!move.visible)
        cpp_signal.update_zuzavaza_currentside(0)
        verify(move.visible)
        mouseClick(move)
        compare(sentCount("Qml##MoveRight"), 1)
        verify(!move.enabled)
        verify(findChild(page, "stopKey").visible)
    }

    function test_bottom_bar_states() {
        showWork()
        mouseClick(findChild(page, "resetKey"))
        compare(sentCount("Qml##Reset"), 1)
        // No controller on this bench: the reset is not sent, and the operator is told.
        tryVerify(function() { return dialogs(messageBox).length === 1 })
        compare(cpp_para.get_para("m_strMessageInfo"), "控制板未连接，命令未发送")
        mouseClick(findChild(dialogs(messageBox)[0], "button_ok"))
        tryVerify(function() { return dialogs(messageBox).length === 0 })
        verify(findChild(page, "stopKey").visible)
        verify(!findChild(page, "resetKey").enabled)
        verify(findChild(page, "applicationKey").enabled)
        verify(findChild(page, "runModeSwitch").enabled)

        cpp_signal.update_zuzavaza_workui(true)
        verify(findChild(page, "stopKey").visible)
        verify(!findChild(page, "applicationKey").enabled)
        verify(!findChild(page, "runModeSwitch").enabled)

        mouseClick(findChild(page, "stopKey"))
        compare(sentCount("Qml##autostop"), 1)
        verify(findChild(page, "startKey").visible)
        verify(findChild(page, "resetKey").enabled)

        cpp_signal.update_zuzavaza_workui(true)
        cpp_signal.update_zuzavaza_workui(false)
        verify(findChild(page, "startKey").visible)
    }

    function test_application_key() {
        setStore({ m_curUserName: "Ann", m_strMaterialSelName: "DTF", m_lastUserName: "x", m_strlastMaterialSelName: "y" })
        showWork()
        cpp_para.set_para("m_curUserName", "Guest")
        mouseClick(findChild(page, "applicationKey"))
        compare(cpp_para.get_para("m_lastUserName"), "Ann")
        compare(cpp_para.get_para("m_strlastMaterialSelName"), "DTF")
        verify(pageLeft())
    }

    // ---- alarm and status overlays ----

    function forms() {
        var f = win.alarmLayer.item
        verify(f !== null)
        return f
    }

    function test_error_panels_data() {
        return [
            { tag: "E01", n: 1, code: "E01", touch: "" },
            { tag: "E02", n: 2, code: "E02", touch: "" },
            { tag: "E05", n: 5, code: "E05", touch: "Qml##E05##0" },
            { tag: "E07", n: 7, code: "E07", touch: "Qml##ResetMotor" }
        ]
    }
    function test_error_panels(d) {
        var panel = findChild(forms(), "errorPanel")
        cpp_signal.update_zuzavaza_ErrorMsg(d.n)
        verify(panel.visible)
        compare(findChild(panel, "errorCode").text, d.code)
        verify(findChild(panel, "errorText").text.indexOf(d.code + ":") === 0)
        mouseClick(panel, 10, 10)
        if (d.touch === "") {
            verify(panel.visible)
            compare(sent(), [])
        } else {
            verify(!panel.visible)
            compare(sent(), [d.touch])
        }
        cpp_signal.update_zuzavaza_ErrorMsg(d.n)
        cpp_signal.update_zuzavaza_ErrorMsg(0)
        verify(!panel.visible)
    }

    function test_light_curtain_and_status_panels() {
        var f = forms()
        cpp_signal.update_zuzavaza_ErrorMsg(6)
        verify(findChild(f, "curtainPanel").visible)
        cpp_signal.update_zuzavaza_ErrorMsg(3)
        verify(findChild(f, "curtainPanel").visible)
        cpp_signal.update_zuzavaza_ErrorMsg(0)
        verify(!findChild(f, "curtainPanel").visible)

        cpp_signal.update_zuzavaza_EmergencyForm(true)
        var stop = findChild(f, "emergencyPanel")
        verify(stop.visible)
        mouseClick(stop, 10, 10)
        verify(stop.visible)
        cpp_signal.update_zuzavaza_EmergencyForm(false)
        verify(!stop.visible)

        cpp_signal.update_zuzavaza_SetPrdDoneForm(true)
        var done = findChild(f, "prdDonePanel")
        verify(done.visible)
        mouseClick(done, 10, 10)
        verify(!done.visible)

        cpp_signal.update_zuzavaza_ReadyForm(true)
        var ready = findChild(win.contentItem, "readyFormLayer").item
        verify(ready.visible)
        cpp_signal.update_zuzavaza_ReadyForm(false)
        verify(!ready.visible)
    }

    function test_one_time_boxes_data() {
        return [
            { tag: "08", n: 8, box: messageBox, title: "复位" },
            { tag: "09", n: 9, box: questionBox, title: "模式选择" }
        ]
    }
    // Counted by title: a box of the link (a run-control line dropped while no
    // controller answers) may open at any time in this harness.
    function boxesTitled(src, title) {
        return dialogs(src).filter(function (b) { return b.title === title })
    }
    function test_one_time_boxes(d) {
        cpp_signal.update_zuzavaza_ErrorMsg(d.n)
        compare(boxesTitled(d.box, d.title).length, 1)
        compare(cpp_para.get_para("m_strMessageTitle"), d.title)
        closeDialogs()
        cpp_signal.update_zuzavaza_ErrorMsg(d.n)
        cpp_signal.update_zuzavaza_ErrorMsg(d.n)
        compare(boxesTitled(d.box, d.title).length, 0)
        cpp_signal.update_zuzavaza_ErrorMsg(0)
        cpp_signal.update_zuzavaza_ErrorMsg(d.n)
        compare(boxesTitled(d.box, d.title).length, 1)
    }

    // ---- controller silence ----

    function test_controller_silence_data() {
        return [
            { tag: "silent", stale: true, reported: true },
            { tag: "answering", stale: false, reported: true },
            // Start values before the first report: greyed, but no alarm.
            { tag: "no report yet", stale: false, reported: false }
        ]
    }
    function test_controller_silence(d) {
        showWork()
        cpp_signal.update_cur_act_temperature(1500)
        panel.set_controller_stale(d.stale)
        panel.set_controller_reported(d.reported)
        var banner = findChild(win, "controllerStaleBanner")
        verify(banner !== null)
        compare(banner.visible, d.stale)
        compare(findChild(banner, "controllerStaleText").text, "控制板无响应")
        // The last values stay readable but greyed, never in the live colours.
        var act = part("actTemperature")
        compare(act.text, d.reported ? "150℃" : "---")
        var grey = d.stale || !d.reported
        compare(Qt.colorEqual(act.color, "#6c6c6c"), grey)
        compare(Qt.colorEqual(findChild(part("counterL"), "digits").color, "#6c6c6c"), grey)
        // The banner hides none of the top bar: while it shows, the page sits
        // whole below it, inside the window.
        var tiles = ["clockTile", "materialTile", "productionTile"]
        for (var i = 0; i < tiles.length; ++i) {
            var tile = part(tiles[i])
            var topLeft = tile.mapToItem(null, 0, 0)
            var bottomRight = tile.mapToItem(null, tile.width, tile.height)
            if (d.stale)
                verify(topLeft.y >= banner.y + banner.height, tiles[i])
            verify(topLeft.x >= 0 && bottomRight.x <= win.width && bottomRight.y <= win.height, tiles[i])
            // Shrunk only while the banner shows.
            compare(Math.abs(bottomRight.x - topLeft.x - tile.width) > 1, d.stale, tiles[i])
        }
        // The banner stays clear of an alarm's code and text.
        cpp_signal.update_zuzavaza_ErrorMsg(1)
        var code = findChild(forms(), "errorCode")
        verify(code.visible)
        verify(code.mapToItem(null, 0, 0).y >= banner.y + banner.height)
        // Taps on the page under the banner still reach it.
        verify(!hasMouseArea(banner))
        cpp_signal.update_zuzavaza_ErrorMsg(0)
        panel.set_controller_stale(false)
        panel.set_controller_reported(true)
    }
    function hasMouseArea(item) {
        for (var i = 0; i < item.children.length; ++i) {
            if (item.children[i].hasOwnProperty("pressedButtons") || hasMouseArea(item.children[i]))
                return true
        }
        return false
    }
}
