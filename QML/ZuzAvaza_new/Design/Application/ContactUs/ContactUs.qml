import QtQuick 2.12
import "../../"

// After-sales contacts (to come); back to the application page.
PlaceholderPage {
    title: qsTr("售后")
    backPage: "qrc:/ZuzAvaza_new/Design/Application/ApplicationDesigner.qml"
}
