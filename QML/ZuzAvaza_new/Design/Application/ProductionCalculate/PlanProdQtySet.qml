import QtQuick 2.12
import "../../"

// Planned production quantity (the key pad to come).
PlaceholderPage {
    title: qsTr("设定产量")
}
