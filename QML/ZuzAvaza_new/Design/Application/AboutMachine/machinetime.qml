import QtQuick 2.12
import DKQML 1.0
import "../Setting"
import "../js/info_rules.js" as Info

// System clock: six limited fields that follow the panel's clock until the
// operator opens one to edit it; then they keep what was typed.
SettingCardPage {
    id: page
    objectName: "machinetime"
    title: qsTr("系统日期时间设置")
    parentPage: "qrc:/ZuzAvaza_new/Design/Application/AboutMachine/AboutMachine.qml"

    readonly property var labels: [qsTr("年"), qsTr("月"), qsTr("日"), qsTr("小时"), qsTr("分"), qsTr("秒")]
    // The panel's clock; tests replace it.
    property var clock: function() { return new Date() }
    property var now: clock()
    readonly property var startValues: [now.getFullYear(), now.getMonth() + 1, now.getDate(),
                                        now.getHours(), now.getMinutes(), now.getSeconds()]
    // Fields stop following the clock once the operator edits one.
    property bool following: true
    // Set while the clock fills the fields.
    property bool syncing: false

    function follow() {
        if (!following)
            return
        now = clock()
        syncing = true
        for (var i = 0; i < fields.count; ++i) {
            var f = fields.itemAt(i)
            if (f)
                f.text = String(startValues[i])
        }
        syncing = false
    }

    function field(key) {
        for (var i = 0; i < fields.count; ++i) {
            var f = fields.itemAt(i)
            if (f && f.objectName === "field_" + key)
                return f
        }
        return null
    }
    function values() {
        var v = {}
        for (var i = 0; i < Info.timeFields.length; ++i)
            v[Info.timeFields[i].key] = field(Info.timeFields[i].key).text
        return v
    }
    // A new year or month may shorten the month: the day follows.
    property int dayMax: 31
    function fitDay() {
        var y = field("year"), m = field("month"), d = field("day")
        if (!y || !m)
            return
        dayMax = Info.dayLimit(y.text, m.text)
        if (d)
            d.text = Info.clampDay(d.text, y.text, m.text)
    }
    function confirm() {
        follow()
        var text = Info.machineTimeText(values())
        cpp_tool.send_cmd("pressdeck", "Qml##SetMachineTime##" + text)
        close()
    }

    Timer {
        objectName: "followTimer"
        interval: 250
        repeat: true
        running: page.following
        onTriggered: page.follow()
    }

    Grid {
        x: 20 * DKStyle.dShowRatio_W
        y: 20 * DKStyle.dShowRatio_H
        columns: 2
        rowSpacing: 14 * DKStyle.dShowRatio_H
        columnSpacing: 20 * DKStyle.dShowRatio_W
        Repeater {
            id: fields
            model: Info.timeFields
            JInput_Suffix {
                objectName: "field_" + modelData.key
                width: 330 * DKStyle.dShowRatio_W
                height: 50 * DKStyle.dShowRatio_H
                tag: page.labels[index]
                tag_width: 110 * DKStyle.dShowRatio_W
                tag_color: DKStyle.panel
                enable_input_lmt: 2
                enable_value_lmt: 1
                min_value_lmt: modelData.lo
                max_value_lmt: modelData.key === "day" ? page.dayMax : modelData.hi
                Component.onCompleted: {
                    page.syncing = true
                    text = String(page.startValues[index])
                    page.syncing = false
                }
                onFocusedOnceChanged: {
                    if (focusedOnce)
                        page.following = false
                }
                onText_changed: {
                    if (!page.syncing)
                        page.following = false
                    if (modelData.key === "year" || modelData.key === "month")
                        page.fitDay()
                }
            }
        }
    }

    JButton_Text {
        objectName: "confirm"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 25 * DKStyle.dShowRatio_H
        width: 200 * DKStyle.dShowRatio_W
        height: 60 * DKStyle.dShowRatio_H
        btn_text: qsTr("确定")
        bkcolor: DKStyle.key
        border_color: DKStyle.frame
        font_pSize: 24
        onClick: page.confirm()
    }
}
