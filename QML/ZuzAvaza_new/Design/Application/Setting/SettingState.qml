import QtQuick 2.12
import DKQML 1.0
import "settings_rules.js" as Rules

// What the settings pages do, one function per operator action, over the
// global store. Every value is limited here before it is stored or sent.
QtObject {
    id: st

    readonly property string menuPage: "qrc:/ZuzAvaza_new/Design/Application/Setting/Setting.qml"
    readonly property string machinePage: "qrc:/ZuzAvaza_new/Design/Application/Setting/amachineset.qml"
    readonly property string productionPage: "qrc:/ZuzAvaza_new/Design/Application/Setting/productionsetting.qml"
    readonly property string planPage: "qrc:/ZuzAvaza_new/Design/Application/ProductionCalculate/PlanProdQtySet.qml"
    readonly property string applicationPage: "qrc:/ZuzAvaza_new/Design/Application/ApplicationDesigner.qml"

    // Pages are shown by the main window; a test drives the object without one.
    signal pageRequested(string url)
    // The language page closes itself before the restart.
    signal closingForRestart()

    function get(key, def) {
        return cpp_para.try_get_para(key, def)
    }
    function set(key, value) {
        cpp_para.set_para(key, String(value))
    }
    function motion(cmd) {
        cpp_tool.send_cmd("ZuzAvazaMotion", cmd)
    }
    function open(url) {
        pageRequested(url)
    }

    // ---- menu ----

    function askFactoryReset() {
        DKMessage.ask(qsTr("恢复出厂设置"), qsTr("将删除全部用户及设置,\n确定恢复出厂设置吗？"),
                      "Qml##RestoreDefaultSet", "param_mge")
    }

    // ---- two-option pages ----

    // option: 0 off, 1 on.
    function setGrating(option) {
        var v = option === 1 ? 1 : 0
        set("m_nGratingOpen", v)
        motion("Qml##Grating##" + v)
        cpp_tool.show_infobox_RedBtn("", v === 1 ? qsTr("光栅已打开") : qsTr("光栅已关闭"))
    }
    function setInfrared(option) {
        var v = option === 1 ? 1 : 0
        set("m_nInfraredOpen", v)
        motion("Qml##infrared##" + v)
    }
    // The option a two-option page opens with; anything but 1 is off.
    function optionOf(key) {
        return Rules.wholeOf(get(key, "0")) === 1 ? 1 : 0
    }

    // ---- speed and move delay ----

    function confirmSpeed(text) {
        var v = Rules.confirmValue("speed", text)
        set("m_nSpeedRatio", v)
        motion("Qml##setWorkSpeed##" + v)
        set("m_nNeedSetPara", "0")
        open(machinePage)
        DKMessage.show("", qsTr("移动速度已设定"))
        return v
    }
    function confirmDelay(text) {
        var v = Rules.confirmValue("delay", text)
        set("m_nLR_Delay", v)
        motion("Qml##setLR_Delay##" + v)
        set("m_nNeedSetPara", "0")
        open(machinePage)
        DKMessage.show("", qsTr("移动延时已设定"))
        return v
    }

    // ---- language ----

    function currentLanguage() {
        return Rules.languageIndex(get("m_nLanguage", "0"))
    }
    // The language in use asks nothing; another asks before parameter
    // management is told. Returns whether a question was asked.
    function chooseLanguage(index) {
        if (index === currentLanguage())
            return false
        DKMessage.ask(qsTr("切换语言"), qsTr("请确认是否切换语言？"),
                      "Qml##change_language##" + index, "param_mge")
        return true
    }
    // Parameter management confirmed: store the language, stop the watchdog
    // and restart. The restart frees every module, so nothing may follow it.
    function restartInLanguage(index) {
        set("m_nLanguage", Rules.languageIndex(index))
        set("m_nChangeLanguage", "1")
        restartPause.start()
    }
    property Timer restartPause: Timer {
        interval: 100
        onTriggered: {
            st.closingForRestart()
            pressdeck.closedog()
            param_mge.reload_para_pack()
            cpp_main.reloadSoft()
        }
    }

    // ---- machine parameters ----

    // The head moves across the press: the operator confirms first.
    function askCalibrateTravel() {
        DKMessage.ask(qsTr("校准行程"), qsTr("校准时机头将移动，请确认周围无人。确定开始校准吗？"),
                      "Qml##CalibMoveLength", "ZuzAvazaMotion")
    }
    function askClearTotals() {
        DKMessage.ask(qsTr("累计清零"), qsTr("请确认是否清空统计数据？"), "Qml##clearcount", "ZuzAvazaMotion")
    }
    // Machine control sends the stored values as they are, so each is held in
    // its range first.
    function saveParameters() {
        for (var i = 0; i < Rules.adminFields.length; ++i) {
            var f = Rules.adminFields[i]
            var stored = get(f.key, "0")
            var safe = Rules.adminValue(f, stored)
            if (safe !== stored)
                set(f.key, safe)
        }
        motion("Qml##set_para")
        // The controller does not confirm the values: the message says sent, not set.
        DKMessage.show(qsTr("保存参数"), qsTr("参数已发送到控制板"))
    }

    // ---- wallpaper and brightness ----

    function setWallpaper(name) {
        if (Rules.wallpapers.indexOf(name) < 0)
            return
        set("backimg", name)
        motion("Qml##set_backimg##" + name)
    }
    function brightness() {
        return Rules.brightOf(get("m_nBright", "100"))
    }
    function setBrightness(v) {
        var b = Rules.clamp(Math.round(Number(v)), Rules.brightFloor, Rules.brightMax)
        if (isNaN(b))
            return
        set("m_nBright", b)
        cpp_tool.send_cmd("pressdeck", "Qml##SetBright##" + b)
    }

    // ---- production plan ----

    function planQty() {
        return Rules.planQty(get("m_nProductionSet", "0"))
    }
    // Opening the page: a plan without a quantity is switched off.
    function openProduction() {
        if (planQty() === 0) {
            set("m_nUseProductionSet", "0")
            motion("Qml##set_production##0")
            return false
        }
        return Rules.wholeOf(get("m_nUseProductionSet", "0")) === 1
    }
    // The check box was tapped; returns whether it stays checked.
    function setPlan(checked) {
        if (!checked) {
            set("m_nUseProductionSet", "0")
            motion("Qml##set_production##0")
            return false
        }
        set("m_nUseProductionSet", "1")
        var q = planQty()
        if (q === 0) {
            open(planPage)
            return true
        }
        motion("Qml##set_production##" + q)
        return true
    }
    // Plan-quantity page confirm.
    function confirmPlanQty(text) {
        var v = Rules.confirmValue("qty", text)
        set("m_nProductionSet", v)
        if (Rules.wholeOf(get("m_nUseProductionSet", "0")) === 1)
            motion("Qml##set_production##" + v)
        open(productionPage)
        return v
    }

    // ---- beeps ----

    function setCountBee(on) {
        set("m_nEnableCountBee", on ? "1" : "0")
        motion("Qml##CountBee##" + (on ? "true" : "false"))
    }
}
