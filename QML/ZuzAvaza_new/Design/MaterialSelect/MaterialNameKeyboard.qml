import QtQuick 2.12
import "../"

// New name of the own material in use (the keyboard to come).
PlaceholderPage {
    title: qsTr("编辑名称")
}
