import QtQuick 2.12

// A touch area of the work screen with the key click of the widget library.
MouseArea {
    onPressed: cpp_tool.send_cmd("pressdeck", "Qml##Bee##1")
    onReleased: cpp_tool.send_cmd("pressdeck", "Qml##Bee##0")
    onCanceled: cpp_tool.send_cmd("pressdeck", "Qml##Bee##0")
}
