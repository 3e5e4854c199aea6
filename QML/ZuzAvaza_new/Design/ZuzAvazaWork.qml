import QtQuick 2.12
import DKQML 1.0
import "js/work_rules.js" as Rules

// Middle of the work screen: temperature, pressure and the countdown with
// its time segments. Built afresh on every visit from the material file and
// the global store.
Item {
    id: work

    // --- screen state ---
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
    property var fileLoc: ({ path: "", folder: "", file: "" })

    readonly property string pagePath: "qrc:/ZuzAvaza_new/Design/"

    function send(cmd) {
        cpp_tool.send_cmd("ZuzAvazaMotion", cmd)
    }
    function fileGet(key, def) {
        return param_mge.try_get_path_fp_para(fileLoc.path, fileLoc.folder, fileLoc.file, key, def)
    }
    function fileSet(key, value) {
        param_mge.set_path_fp_para(fileLoc.path, fileLoc.folder, fileLoc.file, key, String(value))
    }
    // Current segment written through to the file and the global store.
    function storeIndex(side, index) {
        var key = side === 1 ? "m_nCurCountIndexR" : "m_nCurCountIndexL"
        fileSet(key, index)
        cpp_para.set_para(key, String(index))
    }
    function secondsText(v) {
        return v + "S"
    }
    function withTime(list, index, value) {
        var t = list.slice()
        t[index] = value
        return t
    }
    function openPage(file) {
        show_qml(pagePath + file, m_root)
    }

    function create() {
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

        var tl = [], tr = []
        for (var a = 1; a <= 4; ++a) {
            var l = fileGet("m_nDestTimerL" + a, "80")
            tl.push(Rules.toInt(l))
            cpp_para.set_para("m_nDestTimerL" + a, l)
            if (bSeparate) {
                var r = fileGet("m_nDestTimerR" + a, "80")
                tr.push(Rules.toInt(r))
                cpp_para.set_para("m_nDestTimerR" + a, r)
            } else {
                tr.push(Rules.toInt(l))
            }
        }
        nDestCountL = tl
        nDestCountR = tr

        nDestCount = nDestCountL[nCountDownIDL]
        cpp_para.set_para("m_nDestTimer", String(nDestCount))
        strCountL = secondsText(nDestCount)
        strCountMirror = secondsText(nDestCount)
        strCountR = secondsText(nDestCountR[nCountDownIDR])

        if (cpp_para.try_get_para("m_nNeedSetPara", "") === "1")
            send("Qml##ChangeMaterialPara##" + strTemperValue + "##" + nDestCount)
        cpp_para.set_para("m_nNeedSetPara", "1")

        cpp_tool.send_cmd("ZuzAvazaSerial", "Qml##update_UIValue")

        if (bSeparate)
            bShowL = true
    }

    // --- temperature ---
    function actualTemperature(raw) {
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
    function openTimer(which) {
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
        openPage("TimerSet.qml")
    }
    function addSegment(side) {
        var n = side === 1 ? nSegmentCount2 : nSegmentCount
        if (!Rules.canAdd(n))
            return
        var letter = side === 1 ? "R" : "L"
        var text = fileGet("m_nDestTimer" + letter + n, "80")
        var seconds = Rules.toInt(text)
        fileSet("m_nSegmentCount" + letter, n + 1)
        fileSet("m_nDestTimer" + letter + (n + 1), text)
        cpp_para.set_para("m_nSegmentCount" + letter, String(n + 1))
        cpp_para.set_para("m_nDestTimer" + letter + (n + 1), text)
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
    function askDelete(side, index) {
        var n = side === 1 ? nSegmentCount2 : nSegmentCount
        if (!Rules.canDelete(n))
            return
        cpp_para.set_para("m_strMessageTitle", qsTr("取消倒计时"))
        cpp_para.set_para("m_strMessageInfo", qsTr("删除第") + (index + 1) + qsTr("段预设时间?"))
        cpp_para.set_para("m_strMessageCmd", "Qml##delete_counter##" + side + "##" + index)
        cpp_para.set_para("m_strMessageCmdTo", "ZuzAvazaMotion")
        add_qml("qrc:/Dialog/ShowMessageBox_question.qml", m_front)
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
        fileSet("m_nSegmentCount" + letter, r.count)
        cpp_para.set_para("m_nSegmentCount" + letter, String(r.count))
        for (var k = r.from; k <= r.to; ++k) {
            fileSet("m_nDestTimer" + letter + (k + 1), r.times[k])
            cpp_para.set_para("m_nDestTimer" + letter + (k + 1), String(r.times[k]))
        }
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
                cpp_para.set_para("m_nDestTimerR" + a, l)
            }
        }
        nDestCountL = tl
        nDestCountR = tr
        bShowL = separate || nCurrentSide === 0
        nSelL = 0
        nSelMirror = 0
        nSelR = 0
        strCountL = secondsText(tl[0])
        strCountMirror = secondsText(tr[0])
        strCountR = secondsText(tr[0])
        cpp_para.set_para("m_nRunSide", "0")
        send("Qml##Change_Separate")
    }

    Connections {
        target: cpp_signal
        onUpdate_cur_act_temperature: work.actualTemperature(dTemperature)
        onUpdate_cur_act_heat_second: work.heatSecond(nSecond)
        onUpdate_zuzavaza_currentside: work.currentSide(nside)
        onUpdate_zuzavaza_workui: work.workState(bRun)
        onUpdate_print_stopwork: work.bTempEnabled = true
        onUpdate_zuzavaza_FirstOnTemper: work.releaseLock()
    }
    Connections {
        target: ZuzAvazaMotion
        onUpdate_countdownID_L: work.countdownIdL(nIndex)
        onUpdate_countdownID_R: work.countdownIdR(nIndex)
        onUpdate_delete_counter: work.deleteSegment(nSide, nIndex)
    }

    Component.onCompleted: create()

    // ---------------- left column: temperature and pressure ----------------
    ZuzAvazaBar {
        objectName: "temperatureBar"
        x: 14 * dShowRatio_W
        y: 4 * dShowRatio_H
        width: 378 * dShowRatio_W
        height: 8 * dShowRatio_H
        picture: "qrc:/ZuzAvaza_new/Image/bar_temp.png"
        fill: "#ff2a2a"
        rate: work.temperatureRate
    }

    Rectangle {
        id: temperaturePanel
        objectName: "temperaturePanel"
        x: 14 * dShowRatio_W
        y: 16 * dShowRatio_H
        width: 378 * dShowRatio_W
        height: 200 * dShowRatio_H
        radius: 10 * dShowRatio_Min
        color: "#cc000e33"
        border.color: "#3c73b4"
        border.width: 2
        enabled: work.bTempEnabled

        Rectangle {
            id: setStrip
            x: 2
            y: 2
            width: parent.width - 4
            height: 50 * dShowRatio_H
            radius: parent.radius
            color: "#21266f"
            Text {
                font.family: DKStyle.fontFamily
                anchors.left: parent.left
                anchors.leftMargin: 20 * dShowRatio_W
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("设定:")
                color: "white"
                font.pixelSize: 26 * dShowRatio_Min
            }
            Text {
                font.family: DKStyle.fontFamily
                objectName: "setTemperature"
                anchors.right: parent.right
                anchors.rightMargin: 20 * dShowRatio_W
                anchors.verticalCenter: parent.verticalCenter
                text: work.strSetTemp
                color: "#ff2a2a"
                font.pixelSize: 30 * dShowRatio_Min
                font.bold: true
            }
        }
        Text {
            font.family: DKStyle.fontFamily
            objectName: "actTemperature"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: setStrip.bottom
            anchors.bottom: parent.bottom
            verticalAlignment: Text.AlignVCenter
            text: work.strActTemp
            color: "#ff2a2a"
            font.pixelSize: 100 * dShowRatio_Min
            font.bold: true
        }
        ZuzAvazaTouch {
            anchors.fill: parent
            onClicked: {
                work.releaseLock()
                work.openPage("TemperatureSet.qml")
            }
        }
        // The live temperature stays bright; the badge says taps are ignored.
        ZuzAvazaLockMark {
            objectName: "temperatureLock"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 8 * dShowRatio_Min
            visible: !temperaturePanel.enabled
        }
    }

    Item {
        id: pressurePanel
        objectName: "pressurePanel"
        x: 14 * dShowRatio_W
        y: 225 * dShowRatio_H
        width: 378 * dShowRatio_W
        height: 70 * dShowRatio_H

        Rectangle {
            objectName: "pressureCommon"
            anchors.fill: parent
            visible: !work.bSeparate
            radius: 10 * dShowRatio_Min
            color: "#cc000e33"
            border.color: "#3c73b4"
            border.width: 2
            Text {
                font.family: DKStyle.fontFamily
                anchors.centerIn: parent
                text: work.nDestPressCount + "psi"
                color: "white"
                font.pixelSize: 36 * dShowRatio_Min
                font.bold: true
            }
            ZuzAvazaTouch {
                anchors.fill: parent
                onClicked: {
                    cpp_para.set_para("m_nSideTimerSet", "0")
                    work.openPage("PressSet.qml")
                }
            }
        }
        Repeater {
            model: 2
            Rectangle {
                objectName: index === 0 ? "pressureL" : "pressureR"
                visible: work.bSeparate
                x: index * (pressurePanel.width + 10 * dShowRatio_W) / 2
                width: (pressurePanel.width - 10 * dShowRatio_W) / 2
                height: pressurePanel.height
                radius: 10 * dShowRatio_Min
                color: "#cc000e33"
                border.color: "#3c73b4"
                border.width: 2
                Text {
                    font.family: DKStyle.fontFamily
                    anchors.left: parent.left
                    anchors.leftMargin: 12 * dShowRatio_W
                    anchors.verticalCenter: parent.verticalCenter
                    text: index === 0 ? qsTr("左") : qsTr("右")
                    color: "#80BAFF"
                    font.pixelSize: 24 * dShowRatio_Min
                }
                Text {
                    font.family: DKStyle.fontFamily
                    anchors.right: parent.right
                    anchors.rightMargin: 12 * dShowRatio_W
                    anchors.verticalCenter: parent.verticalCenter
                    text: (index === 0 ? work.nDestPressCountL : work.nDestPressCountR) + "psi"
                    color: "white"
                    font.pixelSize: 30 * dShowRatio_Min
                    font.bold: true
                }
                ZuzAvazaTouch {
                    anchors.fill: parent
                    onClicked: {
                        cpp_para.set_para("m_nSideTimerSet", index === 0 ? "1" : "2")
                        work.openPage("PressSet.qml")
                    }
                }
            }
        }
    }

    // ---------------- right column: countdown ----------------
    ZuzAvazaBar {
        objectName: "timeBar"
        x: 408 * dShowRatio_W
        y: 4 * dShowRatio_H
        width: 378 * dShowRatio_W
        height: 8 * dShowRatio_H
        picture: "qrc:/ZuzAvaza_new/Image/bar_time.png"
        fill: "#2a7fff"
        rate: work.secondRate
    }

    Item {
        id: countdownPanel
        objectName: "countdownPanel"
        x: 408 * dShowRatio_W
        y: 16 * dShowRatio_H
        width: 378 * dShowRatio_W
        height: 279 * dShowRatio_H
        enabled: work.nRun === 0

        readonly property real pad: 8 * dShowRatio_W
        readonly property real halfHeight: (height - 8 * dShowRatio_H) / 2
        // Upper panel: the whole column with the common counter, the left
        // station's half with separate counters.
        readonly property real upperHeight: work.bSeparate ? halfHeight : height
        readonly property real rowHeight: (work.bSeparate ? 40 : 62) * dShowRatio_H
        readonly property real digitSize: (work.bSeparate ? 64 : 110) * dShowRatio_Min
        // Keys of the panel dim while locked; the live countdown does not.
        readonly property real keyOpacity: enabled ? 1.0 : 0.4

        Rectangle {
            id: upperPanel
            width: parent.width
            height: countdownPanel.upperHeight
            radius: 10 * dShowRatio_Min
            color: "#cc000e33"
            border.color: "#3c73b4"
            border.width: 2

            // Left-station view (the left station's panel with separate counters).
            Item {
                objectName: "viewL"
                anchors.fill: parent
                visible: work.bSeparate || work.bShowL

                ZuzAvazaSegmentRow {
                    objectName: "rowL"
                    opacity: countdownPanel.keyOpacity
                    x: countdownPanel.pad
                    y: countdownPanel.pad
                    width: parent.width - 2 * countdownPanel.pad
                    height: countdownPanel.rowHeight
                    count: work.nSegmentCount
                    selected: work.nSelL
                    onSelect: work.selectLeft(index, false)
                    onHold: work.askDelete(0, index)
                    onAdd: work.addSegment(0)
                }
                ZuzAvazaCounter {
                    objectName: "counterL"
                    y: countdownPanel.pad * 2 + countdownPanel.rowHeight
                    width: parent.width
                    height: parent.height - y
                    text: work.strCountL
                    label: work.bSeparate ? qsTr("左") : ""
                    digitSize: countdownPanel.digitSize
                    onTapped: work.openTimer(0)
                }
            }

            // Right-station view of the common counter: mirror list, left times.
            Item {
                objectName: "viewMirror"
                anchors.fill: parent
                visible: !work.bSeparate && !work.bShowL

                ZuzAvazaSegmentRow {
                    objectName: "rowMirror"
                    opacity: countdownPanel.keyOpacity
                    x: countdownPanel.pad
                    y: countdownPanel.pad
                    width: parent.width - 2 * countdownPanel.pad
                    height: countdownPanel.rowHeight
                    count: work.nSegmentCount
                    selected: work.nSelMirror
                    onSelect: work.selectLeft(index, true)
                    onHold: work.askDelete(0, index)
                    onAdd: work.addSegment(0)
                }
                ZuzAvazaCounter {
                    objectName: "counterMirror"
                    y: countdownPanel.pad * 2 + countdownPanel.rowHeight
                    width: parent.width
                    height: parent.height - y
                    text: work.strCountMirror
                    digitSize: countdownPanel.digitSize
                    onTapped: work.openTimer(2)
                }
            }

            JCheckBox {
                id: modeCheck
                objectName: "modeCheck"
                anchors.right: parent.right
                anchors.rightMargin: countdownPanel.pad
                y: countdownPanel.pad * 2 + countdownPanel.rowHeight
                width: 45 * dShowRatio_W
                height: 45 * dShowRatio_H
                para_name: "m_nUseSeparateCounter"
                opacity: countdownPanel.keyOpacity
                onClick: work.switchCounterMode(checked)
            }
            // Under the box, right-aligned with it, clear of the digits.
            Text {
                objectName: "modeLabel"
                anchors.right: modeCheck.right
                anchors.top: modeCheck.bottom
                anchors.topMargin: 2 * dShowRatio_H
                width: 80 * dShowRatio_W
                height: 22 * dShowRatio_H
                opacity: countdownPanel.keyOpacity
                text: qsTr("分开计数")
                color: "#80BAFF"
                font.family: DKStyle.fontFamily
                font.pixelSize: 15 * dShowRatio_Min
                fontSizeMode: Text.Fit
                minimumPixelSize: 8
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
            }
        }

        // Right station of separate counters.
        Rectangle {
            objectName: "viewR"
            visible: work.bSeparate
            y: countdownPanel.halfHeight + 8 * dShowRatio_H
            width: parent.width
            height: countdownPanel.halfHeight
            radius: 10 * dShowRatio_Min
            color: "#cc000e33"
            border.color: "#3c73b4"
            border.width: 2

            ZuzAvazaSegmentRow {
                objectName: "rowR"
                opacity: countdownPanel.keyOpacity
                x: countdownPanel.pad
                y: countdownPanel.pad
                width: parent.width - 2 * countdownPanel.pad
                height: countdownPanel.rowHeight
                count: work.nSegmentCount2
                selected: work.nSelR
                onSelect: work.selectRight(index)
                onHold: work.askDelete(1, index)
                onAdd: work.addSegment(1)
            }
            ZuzAvazaCounter {
                objectName: "counterR"
                y: countdownPanel.pad * 2 + countdownPanel.rowHeight
                width: parent.width
                height: parent.height - y
                text: work.strCountR
                label: qsTr("右")
                digitSize: countdownPanel.digitSize
                onTapped: work.openTimer(1)
            }
        }

        ZuzAvazaLockMark {
            objectName: "countdownLock"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 8 * dShowRatio_Min
            visible: !countdownPanel.enabled
        }
    }
}
