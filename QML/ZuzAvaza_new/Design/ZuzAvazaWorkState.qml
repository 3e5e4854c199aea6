import QtQuick 2.12
import DKQML 1.0
import "js/work_rules.js" as Rules

// What the work screen shows, over the material file and the global store:
// the values the page binds to and one function per operator action. It
// follows the controller's reports by itself; load() reads the material in use.
QtObject {
    id: ws

    property bool bFirstOnTemper: false
    property int nNeedRunBee: 0
    property int nTempUp: 0
    property int curUnit: 0
    property real nTemperValue: 180
    property string strTemperValue: "180"
    property int nDestPressCount: 80
    property int nDestPressCountL: 80
    property int nDestPressCountR: 80
    property int nSegmentCount: 1
    property int nSegmentCount2: 1
    property int maxSegments: Rules.maxSegments
    property var nDestCountL: [999, 999, 999, 999]
    property var nDestCountR: [999, 999, 999, 999]
    property int nCountDownIDL: 0
    property int nCountDownIDR: 0
    property real nCurrentSide: -1
    property int nRun: 0
    property int nDestCount: 999
    property bool bShowL: false
    property real temperatureRate: 10
    // The controller is silent, or has not reported yet: temperature and countdown
    // are its last word or start values, not live.
    readonly property bool bStale: cpp_signal.controller_stale || !cpp_signal.controller_reported
    property real secondRate: 100

    property bool bSeparate: false
    property bool bTempEnabled: true
    // Selections of the left list, its mirror and the right list.
    property int nSelL: -1
    property int nSelMirror: -1
    property int nSelR: -1
    // Counter texts: left view (separate: left station), right-station view
    // of the common counter, right station of separate counters.
    property string strCountL: ""
    property string strCountMirror: ""
    property string strCountR: ""
    property string strSetTemp: ""
    property string strActTemp: ""
    // Before the controller's first report the link only holds its start value.
    readonly property string strActShown: cpp_signal.controller_reported ? strActTemp : "---"
    property var fileLoc: ({ path: "", folder: "", file: "" })

    function send(cmd) {
        cpp_tool.send_cmd("ZuzAvazaMotion", cmd)
    }
    function fileGet(key, def) {
        return param_mge.try_get_path_fp_para(fileLoc.path, fileLoc.folder, fileLoc.file, key, def)
    }
    function fileSet(key, value) {
        param_mge.set_path_fp_para(fileLoc.path, fileLoc.folder, fileLoc.file, key, String(value))
    }
    // A material value written to its file and to the store machine control reads.
    function bothSet(key, value) {
        fileSet(key, value)
        cpp_para.set_para(key, String(value))
    }
    function storeIndex(side, index) {
        bothSet(side === 1 ? "m_nCurCountIndexR" : "m_nCurCountIndexL", index)
    }
    // The unit as each language writes it ("60S" in Chinese, "60 s" elsewhere).
    function secondsText(v) {
        return qsTr("%1S").arg(v)
    }
    function withTime(list, index, value) {
        var t = list.slice()
        t[index] = value
        return t
    }
    // The four times of each station from the file, copied to the store; the
    // right station takes the left times with the common counter.
    function loadTimes(separate, mirrorToStore) {
        var tl = [], tr = []
        for (var a = 1; a <= 4; ++a) {
            var l = fileGet("m_nDestTimerL" + a, "80")
            tl.push(Rules.toInt(l))
            cpp_para.set_para("m_nDestTimerL" + a, l)
            if (separate) {
                var r = fileGet("m_nDestTimerR" + a, "80")
                tr.push(Rules.toInt(r))
                cpp_para.set_para("m_nDestTimerR" + a, r)
            } else {
                tr.push(Rules.toInt(l))
                if (mirrorToStore)
                    cpp_para.set_para("m_nDestTimerR" + a, l)
            }
        }
        nDestCountL = tl
        nDestCountR = tr
    }

    function load() {
        send("Qml##ResetE05Count")

        bFirstOnTemper = cpp_para.try_get_para("m_nFirstOnTemper", "0") === "1"
        nNeedRunBee = Rules.toInt(cpp_para.try_get_para("m_nNeedRunBee", "0"))
        nTempUp = Rules.toInt(cpp_para.try_get_para("m_nTempUp", "0"))
        curUnit = Rules.toInt(cpp_para.try_get_para("m_nCurTemeratureUnit", "0"))
        bSeparate = cpp_para.try_get_para("m_nUseSeparateCounter", "0") === "1"

        fileLoc = Rules.currentMaterialFile(String(param_mge.get_config_path()),
                                            function(key, def) { return cpp_para.try_get_para(key, def) })

        var values = {
            m_nDestTemperature: fileGet("m_nDestTemperature", "180"),
            m_nDestPress: fileGet("m_nDestPress", "80"),
            m_nDestPressL: fileGet("m_nDestPressL", "80"),
            m_nDestPressR: fileGet("m_nDestPressR", "80"),
            m_nSegmentCountL: fileGet("m_nSegmentCountL", "1"),
            m_nSegmentCountR: fileGet("m_nSegmentCountR", "1"),
            m_nCurCountIndexL: fileGet("m_nCurCountIndexL", "0"),
            m_nCurCountIndexR: fileGet("m_nCurCountIndexR", "0")
        }
        for (var key in values)
            cpp_para.set_para(key, values[key])
        strTemperValue = values.m_nDestTemperature
        nTemperValue = Rules.toNumber(strTemperValue)
        nDestPressCount = Rules.toInt(values.m_nDestPress)
        nDestPressCountL = Rules.toInt(values.m_nDestPressL)
        nDestPressCountR = Rules.toInt(values.m_nDestPressR)
        nSegmentCount = Rules.segmentCount(values.m_nSegmentCountL)
        nSegmentCount2 = Rules.segmentCount(values.m_nSegmentCountR)
        nCountDownIDL = Rules.segmentIndex(values.m_nCurCountIndexL)
        nCountDownIDR = Rules.segmentIndex(values.m_nCurCountIndexR)

        strSetTemp = Rules.setTemperatureText(nTemperValue, curUnit)

        // The controller starts the next visit from segment 1.
        fileSet("m_nCurCountIndexL", "0")
        fileSet("m_nCurCountIndexR", "0")
        nSelL = nCountDownIDL
        nSelMirror = nCountDownIDL
        nSelR = nCountDownIDR

        loadTimes(bSeparate, false)

        nDestCount = nDestCountL[nCountDownIDL]
        cpp_para.set_para("m_nDestTimer", String(nDestCount))
        strCountL = secondsText(nDestCount)
        strCountMirror = secondsText(nDestCount)
        strCountR = secondsText(nDestCountR[nCountDownIDR])

        // Sent once the screen is made: its link pause must not hold up the making.
        if (cpp_para.try_get_para("m_nNeedSetPara", "") === "1")
            cpp_tool.send_cmd_later("ZuzAvazaMotion", "Qml##ChangeMaterialPara##" + strTemperValue + "##" + nDestCount)
        cpp_para.set_para("m_nNeedSetPara", "1")

        cpp_tool.send_cmd("ZuzAvazaSerial", "Qml##update_UIValue")

        if (bSeparate)
            bShowL = true
    }

    // --- temperature ---
    function actualTemperature(raw) {
        if (!cpp_signal.controller_reported)
            return
        var dest = Rules.toNumber(cpp_para.try_get_para("m_nDestTemperature", "180"))
        var r = Rules.actualTemperature(raw, dest, curUnit, bFirstOnTemper, nTempUp === 1)
        if (r.reached) {
            if (nNeedRunBee === 1) {
                send("Qml##run_Bee")
                nNeedRunBee = 0
                cpp_para.set_para("m_nNeedRunBee", "0")
            }
            cpp_para.set_para("m_nFirstOnTemper", "1")
            bFirstOnTemper = true
        }
        strActTemp = r.value + Rules.unitSuffix(curUnit)
        temperatureRate = Rules.temperatureRate(raw, nTemperValue)
    }
    function releaseLock() {
        bFirstOnTemper = false
        cpp_para.set_para("m_nFirstOnTemper", "0")
    }

    // --- countdown, station and run state ---
    function heatSecond(n) {
        var r = Rules.countdown(bSeparate, nCurrentSide, nRun === 1, n,
                                nDestCountL, nDestCountR, nCountDownIDL, nCountDownIDR)
        if (r !== null) {
            strCountL = secondsText(r.left)
            if (bSeparate)
                strCountR = secondsText(r.right)
            else
                strCountMirror = secondsText(r.right)
            nDestCount = r.destCount
        }
        secondRate = Rules.secondRate(nRun === 1, n, nDestCount)
    }
    function currentSide(side) {
        if (side === nCurrentSide)
            return
        nCurrentSide = side
        if (bSeparate || (side !== 0 && side !== 1))
            return
        var v = Rules.stationView(side, nDestCountL, nCountDownIDL, nCountDownIDR)
        bShowL = v.showL
        nSelL = nCountDownIDL
        nSelMirror = nCountDownIDR
        strCountL = secondsText(v.left)
        strCountMirror = secondsText(v.right)
        nDestCount = v.destCount
    }
    function workState(bRun) {
        if (nRun === 0 && bRun)
            secondRate = 100
        nRun = bRun ? 1 : 0
        bTempEnabled = !bRun
    }

    // --- pressure: 0 common, 1 left, 2 right station ---
    function choosePressure(which) {
        cpp_para.set_para("m_nSideTimerSet", String(which))
    }

    // --- segments ---
    function selectLeft(index, mirror) {
        if (mirror) {
            nSelMirror = index
            strCountMirror = secondsText(nDestCountL[index])
        } else {
            nSelL = index
            strCountL = secondsText(nDestCountL[index])
        }
        storeIndex(0, index)
        send("Qml##Change_IndexL##" + index)
    }
    function selectRight(index) {
        nSelR = index
        strCountR = secondsText(nDestCountR[index])
        storeIndex(1, index)
        send("Qml##Change_IndexR##" + index)
    }
    // The time page edits the segment of this counter: 0 left, 1 right
    // station, 2 the common counter's right-station view.
    function chooseTimer(which) {
        if (which === 1) {
            cpp_para.set_para("m_nSideTimerSet", String(nSelR + 4))
            nCountDownIDR = nSelR
            storeIndex(1, nSelR)
        } else {
            var index = which === 2 ? nSelMirror : nSelL
            cpp_para.set_para("m_nSideTimerSet", String(index))
            nCountDownIDL = index
            storeIndex(0, index)
        }
    }
    function addSegment(side) {
        var n = side === 1 ? nSegmentCount2 : nSegmentCount
        if (!Rules.canAdd(n))
            return
        var letter = side === 1 ? "R" : "L"
        var text = fileGet("m_nDestTimer" + letter + n, "80")
        var seconds = Rules.toInt(text)
        bothSet("m_nSegmentCount" + letter, n + 1)
        bothSet("m_nDestTimer" + letter + (n + 1), text)
        send("Qml##Update_DestTime##Append" + letter + "##" + n + "##" + seconds)
        if (side === 1) {
            nSegmentCount2 = n + 1
            nDestCountR = withTime(nDestCountR, n, seconds)
            nSelR = n
            nCountDownIDR = n
            strCountR = secondsText(seconds)
        } else {
            nSegmentCount = n + 1
            nDestCountL = withTime(nDestCountL, n, seconds)
            if (!bSeparate)
                nDestCountR = nDestCountL.slice()
            nSelL = n
            nSelMirror = n
            nCountDownIDL = n
            strCountL = secondsText(seconds)
            strCountMirror = secondsText(seconds)
        }
        storeIndex(side, n)
    }
    // Machine control deletes once the operator confirms; the texts keep the
    // work screen's translation context.
    function askDelete(side, index) {
        var n = side === 1 ? nSegmentCount2 : nSegmentCount
        if (!Rules.canDelete(n))
            return
        DKMessage.ask(qsTranslate("ZuzAvazaWork", "取消倒计时"),
                      qsTranslate("ZuzAvazaWork", "删除第") + (index + 1) + qsTranslate("ZuzAvazaWork", "段预设时间?"),
                      "Qml##delete_counter##" + side + "##" + index, "ZuzAvazaMotion")
    }
    // Machine control confirmed the delete.
    function deleteSegment(side, index) {
        var right = side !== 0
        var letter = right ? "R" : "L"
        var n = right ? nSegmentCount2 : nSegmentCount
        var times = right ? nDestCountR : nDestCountL
        var r = Rules.deleteSegment(times, n, right ? nSelR : nSelL, index)
        if (r === null)
            return
        bothSet("m_nSegmentCount" + letter, r.count)
        for (var k = r.from; k <= r.to; ++k)
            bothSet("m_nDestTimer" + letter + (k + 1), r.times[k])
        send("Qml##Update_DestTime##Delete" + letter + "##" + index + "##0")
        storeIndex(right ? 1 : 0, r.selected)
        var shown = secondsText(r.times[r.selected])
        if (right) {
            nSegmentCount2 = r.count
            nDestCountR = r.times
            nSelR = r.selected
            nCountDownIDR = r.selected
            strCountR = shown
            send("Qml##Change_IndexR##" + r.selected)
        } else {
            var m = Rules.deleteSegment(times, n, nSelMirror, index)
            nSegmentCount = r.count
            nDestCountL = r.times
            if (!bSeparate)
                nDestCountR = r.times.slice()
            nSelL = r.selected
            nSelMirror = m.selected
            nCountDownIDL = r.selected
            strCountL = shown
            strCountMirror = shown
            send("Qml##Change_IndexL##" + r.selected)
        }
    }
    function countdownIdL(k) {
        if (k === nCountDownIDL || k < 0 || k >= maxSegments)
            return
        nCountDownIDL = k
        nSelL = k
        strCountL = secondsText(nDestCountL[k])
        storeIndex(0, k)
        if (!bSeparate)
            bShowL = false
    }
    function countdownIdR(k) {
        if (k === nCountDownIDR || k < 0 || k >= maxSegments)
            return
        nCountDownIDR = k
        storeIndex(1, k)
        if (bSeparate) {
            nSelR = k
            strCountR = secondsText(nDestCountR[k])
        } else {
            nSelMirror = k
            strCountMirror = secondsText(nDestCountL[k])
            bShowL = true
        }
    }
    function switchCounterMode(separate) {
        bSeparate = separate
        nCountDownIDL = 0
        nCountDownIDR = 0
        storeIndex(0, 0)
        storeIndex(1, 0)
        loadTimes(separate, true)
        bShowL = separate || nCurrentSide === 0
        nSelL = 0
        nSelMirror = 0
        nSelR = 0
        strCountL = secondsText(nDestCountL[0])
        strCountMirror = secondsText(nDestCountR[0])
        strCountR = secondsText(nDestCountR[0])
        cpp_para.set_para("m_nRunSide", "0")
        send("Qml##Change_Separate")
    }

    // The controller's reports.
    readonly property Connections fromPanel: Connections {
        target: cpp_signal
        onUpdate_cur_act_temperature: ws.actualTemperature(dTemperature)
        onUpdate_cur_act_heat_second: ws.heatSecond(nSecond)
        onUpdate_zuzavaza_currentside: ws.currentSide(nside)
        onUpdate_zuzavaza_workui: ws.workState(bRun)
        onUpdate_print_stopwork: ws.bTempEnabled = true
        onUpdate_zuzavaza_FirstOnTemper: ws.releaseLock()
    }
    readonly property Connections fromMotion: Connections {
        target: ZuzAvazaMotion
        onUpdate_countdownID_L: ws.countdownIdL(nIndex)
        onUpdate_countdownID_R: ws.countdownIdR(nIndex)
        onUpdate_delete_counter: ws.deleteSegment(nSide, nIndex)
    }
}
