import QtQuick 2.12
import "../../"

// Operating guide (to come); back to the application page.
PlaceholderPage {
    title: qsTr("操作指南")
    backPage: "qrc:/ZuzAvaza_new/Design/Application/ApplicationDesigner.qml"
}
