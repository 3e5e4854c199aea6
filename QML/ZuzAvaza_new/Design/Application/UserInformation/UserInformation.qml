import QtQuick 2.12
import "../../"

// Users (to come); back to the application page.
PlaceholderPage {
    title: qsTr("用户信息")
    backPage: "qrc:/ZuzAvaza_new/Design/Application/ApplicationDesigner.qml"
}
