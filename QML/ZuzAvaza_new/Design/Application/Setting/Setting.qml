import QtQuick 2.12
import "../../"

// Settings (to come); back to the application page.
PlaceholderPage {
    title: qsTr("设置")
    backPage: "qrc:/ZuzAvaza_new/Design/Application/ApplicationDesigner.qml"
}
