import QtQuick 2.12
import DKQML 1.0
import "keypad_rules.js" as Rules
import "../Application/Setting/settings_rules.js" as SettingRules

// Full-screen numeric key pad shared by the temperature, time and pressure pages
// of the work screen and of the new-material wizard. The page files only say
// which value they edit and where confirm and return lead.
Item {
    id: page

    // Set by the page functions of the main window.
    property string component_src: ""
    property var input_para: ({})

    // "temp", "time" or "press"; the settings' "speed", "delay" and "qty"
    // follow their own ranges, take an empty field as 0 and have no unit.
    property string kind: "temp"
    readonly property bool settingKind: SettingRules.ranges[kind] !== undefined
    property bool wizard: false
    // Work-screen pages are laid out in fixed design units, wizard pages scale.
    readonly property real rw: wizard ? DKStyle.dShowRatio_W : 1.0
    readonly property real rh: wizard ? DKStyle.dShowRatio_H : 1.0
    readonly property real rmin: wizard ? DKStyle.dShowRatio_Min : 1.0

    property int unit: Rules.intOf(cpp_para.try_get_para("m_nCurTemeratureUnit", "0")) === 1 ? 1 : 0
    property alias valueText: field.text
    property alias field: field

    // Filled by the page: the value at start, and what confirm and return do.
    property string startValue: ""
    signal confirmed(string stored)
    signal returned()

    width: 800 * rw
    height: 480 * rh

    Component.onCompleted: {
        field.text = settingKind ? SettingRules.startText(kind, startValue)
                                 : Rules.startText(kind, wizard, startValue, unit)
        field.selectAll()
    }

    function press(k) {
        if (k === "del" || k === "clear" || /^[0-9]$/.test(k)) {
            var r = Rules.edit(field.text, field.selectionStart, field.selectionEnd, field.cursorPosition, k)
            field.text = r.text
            field.cursorPosition = Math.min(r.cursor, field.text.length)
            if (/^[0-9]$/.test(k)) {
                var checked = settingKind ? SettingRules.typingCheck(kind, field.text)
                                          : Rules.typingCheck(kind, wizard, field.text)
                if (checked !== field.text) {
                    field.text = checked
                    field.cursorPosition = field.text.length
                }
            }
        } else if (k === "unit") {
            if (kind !== "temp")
                return
            field.text = Rules.switchUnitText(field.text, unit)
            unit = unit === 1 ? 0 : 1
            // Holds for the whole panel, even if the page is left with return.
            cpp_para.set_para("m_nCurTemeratureUnit", String(unit))
            // Selected again, as when the page opens: the first digit replaces it.
            field.selectAll()
        } else if (k === "return") {
            page.returned()
        } else if (k === "confirm") {
            if (settingKind) {
                page.confirmed(SettingRules.confirmValue(kind, field.text))
                return
            }
            if (Rules.isBlank(field.text)) {
                emptyTimer.start()
                return
            }
            unit = Rules.intOf(cpp_para.try_get_para("m_nCurTemeratureUnit", "0")) === 1 ? 1 : 0
            page.confirmed(Rules.confirmValue(kind, wizard, field.text, unit))
        }
    }

    Timer {
        id: emptyTimer
        interval: 100
        onTriggered: DKMessage.show(qsTr("输入错误"), qsTr("值不能为空"))
    }

    // Literal texts, so that the translation tools find them.
    function titleText(kind, unit) {
        if (kind === "temp")
            return unit === 1 ? qsTr("设置温度℉") : qsTr("设置温度℃")
        if (kind === "time")
            return qsTr("时间设定 S")
        if (kind === "speed")
            return qsTr("%1(Lv)").arg(qsTr("移动速度"))
        if (kind === "delay")
            return qsTr("%1(S)").arg(qsTr("移动延时"))
        if (kind === "qty")
            return qsTr("设定产量")
        return qsTr("%1(psi)").arg(qsTr("压力设定"))
    }

    // Back on the work screen nothing is resent: a confirmed value went out
    // with its own command, and return changed nothing.
    function backToWork() {
        cpp_para.set_para("m_nNeedSetPara", "0")
        show_qml("qrc:/ZuzAvaza_new/ZuzAvazaDesigner.qml", m_root)
    }

    Image {
        anchors.fill: parent
        source: "qrc:/ZuzAvaza_new/Image/bk_0.png"
    }

    Rectangle {
        id: titleBox
        x: 10 * page.rw
        y: 10 * page.rh
        width: 540 * page.rw
        height: 90 * page.rh
        color: DKStyle.panel
        border.color: DKStyle.frame
        border.width: 2
        radius: 4 * page.rmin
        Text {
            objectName: "title"
            anchors.centerIn: parent
            text: page.titleText(page.kind, page.unit)
            color: "white"
            font.family: DKStyle.fontFamily
            font.pixelSize: 40 * page.rmin
            font.bold: true
        }
    }

    Rectangle {
        id: valueBox
        anchors.right: parent.right
        anchors.rightMargin: 10 * page.rw
        y: titleBox.y
        width: 220 * page.rw
        height: 90 * page.rh
        color: DKStyle.panel
        border.color: DKStyle.frame
        border.width: 2
        radius: 4 * page.rmin
        TextInput {
            id: field
            anchors.fill: parent
            anchors.margins: 8 * page.rmin
            readOnly: true          // typed only through the pad
            clip: true
            cursorVisible: true
            color: "white"
            selectionColor: DKStyle.selection
            selectedTextColor: "white"
            font.family: DKStyle.fontFamily
            font.pixelSize: 45 * page.rmin
            horizontalAlignment: TextInput.AlignHCenter
            verticalAlignment: TextInput.AlignVCenter
        }
    }

    Grid {
        id: pad
        x: 10 * page.rw
        y: titleBox.y + titleBox.height + 10 * page.rh
        width: parent.width - 20 * page.rw
        height: parent.height - y - 30 * page.rh
        columns: 5
        rows: 3
        Repeater {
            model: [
                { k: "1" }, { k: "2" }, { k: "3" }, { k: "0" }, { k: "del", icon: "qrc:/ZuzAvaza_new/Image/backspace.png" },
                { k: "4" }, { k: "5" }, { k: "6" }, { k: "clear", label: "C" }, { k: "return", icon: "qrc:/ZuzAvaza_new/Image/return.png" },
                { k: "7" }, { k: "8" }, { k: "9" }, { k: "unit", label: page.kind === "temp" ? "C/F" : "" },
                { k: "confirm", icon: "qrc:/ZuzAvaza_new/Image/tick.png", red: true }
            ]
            delegate: KeyPadKey {
                objectName: "key_" + modelData.k
                width: pad.width / 5
                height: pad.height / 3
                ratio: page.rmin
                pressedShift: !page.wizard
                label: modelData.label !== undefined ? modelData.label : (modelData.icon ? "" : modelData.k)
                icon: modelData.icon ? modelData.icon : ""
                red: modelData.red === true
                onClicked: page.press(modelData.k)
            }
        }
    }
}
