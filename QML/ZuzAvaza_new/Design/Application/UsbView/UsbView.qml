import QtQuick 2.12
import "../../"

// USB disk (to come); back to the application page.
PlaceholderPage {
    title: qsTr("U盘")
    backPage: "qrc:/ZuzAvaza_new/Design/Application/ApplicationDesigner.qml"
}
