import QtQuick 2.12
import "KeyPad"
import "KeyPad/keypad_rules.js" as Rules

// One segment time of the material in use, chosen by m_nSideTimerSet.
KeyPadPage {
    id: page
    kind: "time"
    readonly property var keys: Rules.timeKeys(cpp_para.try_get_para("m_nSideTimerSet", "0"))
    MaterialFiles { id: files }
    startValue: files.read(keys.show, "80")
    onConfirmed: {
        for (var i = 0; i < keys.save.length; ++i)
            files.write(keys.save[i], stored)
        cpp_tool.send_cmd("ZuzAvazaMotion", "Qml##set_time")
        backToWork()
    }
    onReturned: backToWork()
}
