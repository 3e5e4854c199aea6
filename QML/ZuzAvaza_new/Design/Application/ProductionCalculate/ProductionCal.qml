import QtQuick 2.12
import "../../"

// Production totals (the daily list to come).
PlaceholderPage {
    title: qsTr("总数") + ": " + cpp_para.try_get_para("m_nProductionCount", "0")
}
