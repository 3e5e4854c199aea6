pragma Singleton
import QtQuick 2.12

// The one way to show a message or ask a question. The boxes read the four
// message keys, as they do for the C++ modules; the main window opens the box
// the signal names ("?" a question, anything else a message).
QtObject {
    // A message box was confirmed and closed.
    signal closed()

    function show(title, info) {
        store(title, info, "", "")
        cpp_signal.qml_test("")
    }
    // Confirm sends cmd to the module cmdTo; cancel sends nothing. A screen
    // action with no bus command goes as onConfirm (cmd empty), which the box
    // takes while it is made.
    property var pendingConfirm: null
    function ask(title, info, cmd, cmdTo, onConfirm) {
        store(title, info, cmd, cmdTo)
        pendingConfirm = onConfirm === undefined ? null : onConfirm
        cpp_signal.qml_test("?")
        pendingConfirm = null
    }
    function store(title, info, cmd, cmdTo) {
        cpp_para.set_para("m_strMessageTitle", title)
        cpp_para.set_para("m_strMessageInfo", info)
        cpp_para.set_para("m_strMessageCmd", cmd)
        cpp_para.set_para("m_strMessageCmdTo", cmdTo)
    }
}
