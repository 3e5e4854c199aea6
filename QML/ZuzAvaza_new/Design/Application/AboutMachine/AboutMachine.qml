import QtQuick 2.12
import "../../"

// About this machine (to come); back to the application page.
PlaceholderPage {
    title: qsTr("关于本机")
    backPage: "qrc:/ZuzAvaza_new/Design/Application/ApplicationDesigner.qml"
}
