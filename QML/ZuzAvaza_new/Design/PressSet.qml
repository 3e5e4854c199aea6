import QtQuick 2.12
import "KeyPad"
import "KeyPad/keypad_rules.js" as Rules

// Common, left or right set pressure of the material in use, chosen by m_nSideTimerSet.
KeyPadPage {
    id: page
    kind: "press"
    readonly property string key: Rules.pressKey(cpp_para.try_get_para("m_nSideTimerSet", "0"))
    MaterialFiles { id: files }
    startValue: files.read(key, "80")
    Component.onCompleted: cpp_tool.send_cmd("pressdeck", "Qml##Bee##0")
    onConfirmed: {
        files.write(key, stored)
        cpp_tool.send_cmd("ZuzAvazaMotion", "Qml##set_press")
        backToWork()
    }
    onReturned: backToWork()
}
