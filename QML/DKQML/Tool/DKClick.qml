pragma Singleton
import QtQuick 2.12

// Key click through the main module. The click is always requested; the main
// module knows whether the operator switched it off.
QtObject {
    function press() {
        cpp_tool.send_cmd("pressdeck", "Qml##Bee##1")
    }
    function release() {
        cpp_tool.send_cmd("pressdeck", "Qml##Bee##0")
    }
}
