import QtQuick 2.12
import "../../"

// Name of a new own material (the keyboard to come).
PlaceholderPage {
    title: qsTr("材质名称")
}
