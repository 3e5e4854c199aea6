import QtQuick 2.12

// What the event-history page shows: the log's entries under one filter, newest
// first, read one row at a time as the list asks for it, and the alarm counts of
// the last seven days.
QtObject {
    id: st

    // "all", "alarms" or "work".
    property string filter: "all"
    // The log; tests and benchmarks may hand another one.
    property var log: typeof event_log !== "undefined" ? event_log : null
    property int count: 0
    // Moves on every refresh: rows on screen read their entry again.
    property int revision: 0
    property var alarmCounts: []
    readonly property string countsText: {
        var parts = []
        for (var i = 0; i < alarmCounts.length; ++i)
            parts.push(codeText(alarmCounts[i].code) + " ×" + alarmCounts[i].count)
        return parts.length ? parts.join("   ") : qsTr("无")
    }

    function refresh() {
        count = log ? log.count(filter) : 0
        alarmCounts = log ? log.alarm_counts(7) : []
        ++revision
    }
    function choose(f) {
        filter = f
        refresh()
    }
    // revision only makes a binding read the row again.
    function row(index, revision) {
        return log ? log.row(filter, index) : ({})
    }

    function codeText(code) {
        switch (code) {
        case "estop": return qsTr("急停")
        case "curtain": return qsTr("光栅遮挡")
        case "silence": return qsTr("控制器无响应")
        default: return code
        }
    }
    function kindText(kind) {
        switch (kind) {
        case "start": return qsTr("开机")
        case "alarm": return qsTr("报警")
        case "alarm_end": return qsTr("报警解除")
        case "estop": return qsTr("急停")
        case "estop_end": return qsTr("急停解除")
        case "curtain": return qsTr("光栅遮挡")
        case "curtain_end": return qsTr("光栅恢复")
        case "silence": return qsTr("控制器无响应")
        case "silence_end": return qsTr("控制器恢复响应")
        case "controller_restart": return qsTr("控制器重新连接")
        case "work_start": return qsTr("开始工作")
        case "work_stop": return qsTr("停止工作")
        case "sleep": return qsTr("休眠")
        case "wake": return qsTr("唤醒")
        case "material": return qsTr("更换材质")
        case "user": return qsTr("切换用户")
        case "language": return qsTr("更改语言")
        case "factory_reset": return qsTr("恢复出厂设置")
        case "update": return qsTr("升级")
        default: return kind
        }
    }
    function stopText(code) {
        switch (code) {
        case "clean": return qsTr("上次正常关闭")
        case "crash": return qsTr("上次异常退出")
        case "power_cut": return qsTr("上次断电")
        default: return qsTr("首次启动")
        }
    }
    // Seconds as h:mm:ss or m:ss.
    function duration(seconds) {
        var s = parseInt(seconds, 10)
        if (isNaN(s) || s < 0)
            return ""
        var h = Math.floor(s / 3600)
        var m = Math.floor(s % 3600 / 60)
        var r = s % 60
        var two = function(n) { return (n < 10 ? "0" : "") + n }
        return h > 0 ? h + ":" + two(m) + ":" + two(r) : m + ":" + two(r)
    }
    function detailText(r) {
        switch (r.kind) {
        case "start": return stopText(r.code)
        case "alarm":
        case "curtain": return r.code
        case "alarm_end":
        case "curtain_end": return r.code + "  " + qsTr("持续") + " " + duration(r.value)
        case "estop_end":
        case "silence_end":
        case "wake": return qsTr("持续") + " " + duration(r.value)
        case "update": return r.code === "language" ? qsTr("语言包") : qsTr("软件")
        case "material":
        case "user":
        case "language": return r.value
        // The kind says it all; their codes are for the file and the counts.
        case "estop":
        case "silence": return ""
        case "controller_restart": return r.code === "setpoint_lost" ? qsTr("设定值丢失，已重新下载") : ""
        default: return r.code
        }
    }
}
