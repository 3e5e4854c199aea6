import QtQuick 2.12
import "../"

// Application page: materials and the menu (to come).
PlaceholderPage {
    title: qsTr("应用")
}
