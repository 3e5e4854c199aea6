import QtQuick 2.12
import "../../KeyPad"
import "../Setting"

// Planned production quantity on the key pad.
KeyPadPage {
    id: page
    objectName: "PlanProdQtySet"
    kind: "qty"
    wizard: true
    startValue: cpp_para.try_get_para("m_nProductionSet", "0")
    SettingState {
        id: settings
        onPageRequested: show_qml(url, m_root)
    }
    onConfirmed: settings.confirmPlanQty(stored)
    onReturned: show_qml(settings.productionPage, m_root)
}
