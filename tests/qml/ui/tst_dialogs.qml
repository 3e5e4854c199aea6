import QtQuick 2.12
import QtTest 1.2
import DKQML 1.0

UiCase {
    name: "Dialogs"

    readonly property string messageBox: "qrc:/Dialog/ShowMessageBox.qml"
    readonly property string questionBox: "qrc:/Dialog/ShowMessageBox_question.qml"

    function sentTo(target) {
        return Array.prototype.slice.call(cpp_tool.sent(target))
    }

    function setMessage(title, info, cmd, to) {
        cpp_para.set_para("m_strMessageTitle", title)
        cpp_para.set_para("m_strMessageInfo", info)
        cpp_para.set_para("m_strMessageCmd", cmd)
        cpp_para.set_para("m_strMessageCmdTo", to)
    }

    function openBox(url) {
        openWindow()
        cpp_tool.clear_sent()
        var box = win.add_qml(url, win.dialogArea)
        verify(box !== null)
        return box
    }


    // The helper every screen uses: the four keys the boxes read, then the
    // box; a message whose text is "?" is still a plain message.
    function test_message_helper_data() {
        return [
            { tag: "message", ask: false, box: messageBox, cmd: "", to: "", sent: [] },
            { tag: "question", ask: true, box: questionBox, cmd: "Qml##probe##3", to: "ui_probe", sent: ["Qml##probe##3"] }
        ]
    }
    function test_message_helper(row) {
        openWindow()
        setMessage("旧", "旧", "Qml##stale##1", "stale_probe")
        cpp_tool.clear_sent()
        if (row.ask)
            DKMessage.ask("标题", "?", row.cmd, row.to)
        else
            DKMessage.show("标题", "?")
        compare(["m_strMessageTitle", "m_strMessageInfo", "m_strMessageCmd", "m_strMessageCmdTo"]
                .map(function(k) { return cpp_para.get_para(k) }), ["标题", "?", row.cmd, row.to])
        compare(win.dialogArea.children.length, 1)
        var box = childrenOf(win.dialogArea, row.box)
        compare(box.length, 1)
        compare(findChild(box[0], "messageText").text, "?")
        mouseClick(findChild(box[0], "button_ok"))
        tryVerify(function() { return win.dialogArea.children.length === 0 })
        compare(sentTo("ui_probe"), row.sent)
        compare(sentTo("stale_probe"), [])
    }

    function test_message_box_never_sends_its_command() {
        setMessage("标题", "请复位后再操作", "Qml##probe##1", "ui_probe")
        var box = openBox(messageBox)
        compare(findChild(box, "messageText").text, "请复位后再操作")
        mouseClick(findChild(box, "button_ok"))
        tryVerify(function() { return childrenOf(win.dialogArea, messageBox).length === 0 })
        compare(sentTo("ui_probe"), [])
        // The key click was given.
        compare(sentTo("pressdeck"), ["Qml##Bee##1", "Qml##Bee##0"])
    }

    function test_question_box_data() {
        return [
            { tag: "confirm sends", key: "button_ok", cmd: "Qml##probe##7", sent: ["Qml##probe##7"] },
            { tag: "cancel sends nothing", key: "button_cancel", cmd: "Qml##probe##7", sent: [] },
            { tag: "empty command only closes", key: "button_ok", cmd: "", sent: [] },
            // A plain message shown meanwhile clears the stored command.
            { tag: "keys overwritten while open", key: "button_ok", cmd: "Qml##probe##7", sent: ["Qml##probe##7"], overwrite: true }
        ]
    }

    function test_question_box(row) {
        setMessage("删除", "确认删除?", row.cmd, "ui_probe")
        var box = openBox(questionBox)
        if (row.overwrite) {
            setMessage("提示", "急停", "", "")
            cpp_signal.qml_test("!")
            var msg = childrenOf(win.dialogArea, messageBox)
            compare(msg.length, 1)
            mouseClick(findChild(msg[0], "button_ok"))
            tryVerify(function() { return childrenOf(win.dialogArea, messageBox).length === 0 })
        }
        mouseClick(findChild(box, row.key))
        tryVerify(function() { return childrenOf(win.dialogArea, questionBox).length === 0 })
        compare(sentTo("ui_probe"), row.sent)
    }

    // A reached production plan: confirming switches the plan off and goes
    // back to the work screen, then sends the stored command as well.
    function test_mode_select_confirm() {
        setMessage("模式选择", "目标产量已完成，切换为手动模式？", "Qml##set_production##0", "ZuzAvazaMotion")
        cpp_para.set_para("m_nUseProductionSet", "1")
        var box = openBox(questionBox)
        var pageBefore = win.pageArea.children[0]
        mouseClick(findChild(box, "button_ok"))
        tryVerify(function() { return childrenOf(win.dialogArea, questionBox).length === 0 })

        compare(cpp_para.get_para("m_nUseProductionSet"), "0")
        var sent = sentTo("ZuzAvazaMotion")
        compare(sent.filter(function(c) { return c === "Qml##set_production##0" }).length, 2)
        // The work screen was rebuilt without sending the material again.
        compare(sent.filter(function(c) { return c.indexOf("Qml##ChangeMaterialPara") === 0 }).length, 0)
        tryVerify(function() { return win.pageArea.children.length === 1 })
        verify(win.pageArea.children[0] !== pageBefore)
        compare(win.pageArea.children[0].objectName, "ZuzAvazaDesigner")
    }

    function test_mode_select_cancel_sends_nothing() {
        setMessage("模式选择", "目标产量已完成，切换为手动模式？", "Qml##set_production##0", "ZuzAvazaMotion")
        cpp_para.set_para("m_nUseProductionSet", "1")
        var box = openBox(questionBox)
        mouseClick(findChild(box, "button_cancel"))
        tryVerify(function() { return childrenOf(win.dialogArea, questionBox).length === 0 })
        compare(sentTo("ZuzAvazaMotion"), [])
        compare(cpp_para.get_para("m_nUseProductionSet"), "1")
    }
}
