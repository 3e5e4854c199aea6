import QtQuick 2.12
import DKQML 1.0
import "js/work_rules.js" as Rules
import "Application/js/application_rules.js" as Materials

// Top bar of the work screen: clock, material in use, production count.
Item {
    id: topBar

    // Read from the store as the bar is made, before any page code runs: the
    // work screen's start-up link pause draws frames before the page is complete.
    property bool m_bUsePrdSet: cpp_para.try_get_para("m_nUseProductionSet", "0") === "1"
    property bool bRun: false
    property int nMaterialIndex: Rules.toInt(cpp_para.try_get_para("m_strMaterialSelNameIndex", "0"))
    property string strMaterialName: cpp_para.try_get_para("m_strMaterialSelName", "M1")
    // Same form as the live count, so a revisit does not show six digits.
    property string strCount: cpp_para.try_get_para("m_nUseProductionSet", "0") === "1"
                              ? Rules.planText(0, cpp_para.try_get_para("m_nProductionSet", "0"))
                              : Rules.countText(Rules.toNumber(cpp_para.try_get_para("m_nProductionCount", "0")))

    Connections {
        target: cpp_signal
        onUpdate_zuzavaza_workui: topBar.bRun = bRun
        onUpdate_zuzavaza_workcount: {
            if (!topBar.m_bUsePrdSet)
                topBar.strCount = Rules.countText(dcount)
        }
        onUpdate_zuzavaza_setprdcount: {
            if (topBar.m_bUsePrdSet)
                topBar.strCount = Rules.planText(dcount, cpp_para.try_get_para("m_nProductionSet", "0"))
        }
    }

    // Tiles at fixed places of the 800 units.
    Item {
        anchors.fill: parent

        ZuzAvazaClock {
            objectName: "clockTile"
            x: 12 * DKStyle.dShowRatio_W
            anchors.verticalCenter: parent.verticalCenter
        }

        Rectangle {
            objectName: "materialTile"
            x: 305 * DKStyle.dShowRatio_W
            anchors.verticalCenter: parent.verticalCenter
            width: 250 * DKStyle.dShowRatio_W
            height: 65 * DKStyle.dShowRatio_H
            radius: 8 * DKStyle.dShowRatio_Min
            color: DKStyle.panel
            border.color: DKStyle.frame
            border.width: 2
            Text {
                font.family: DKStyle.fontFamily
                objectName: "material"
                anchors.fill: parent
                anchors.margins: 6 * DKStyle.dShowRatio_W
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                text: Materials.materialLabel(topBar.nMaterialIndex, topBar.strMaterialName)
                color: "white"
                font.pixelSize: 28 * DKStyle.dShowRatio_Min
            }
            ZuzAvazaTouch {
                anchors.fill: parent
                onClicked: {
                    if (Rules.isOwnMaterial(topBar.nMaterialIndex))
                        show_qml("qrc:/ZuzAvaza_new/Design/MaterialSelect/MaterialNameKeyboard.qml", m_root)
                }
            }
        }

        Rectangle {
            objectName: "productionTile"
            x: 568 * DKStyle.dShowRatio_W
            anchors.verticalCenter: parent.verticalCenter
            width: 220 * DKStyle.dShowRatio_W
            height: 65 * DKStyle.dShowRatio_H
            radius: 8 * DKStyle.dShowRatio_Min
            color: DKStyle.panel
            border.color: DKStyle.frame
            border.width: 2
            enabled: Rules.workControls(topBar.bRun).production

            Row {
                anchors.centerIn: parent
                spacing: 6 * DKStyle.dShowRatio_W
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 40 * DKStyle.dShowRatio_W
                    height: 40 * DKStyle.dShowRatio_H
                    fillMode: Image.PreserveAspectFit
                    source: "qrc:/ZuzAvaza_new/Image/counter.png"
                }
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 10 * DKStyle.dShowRatio_W
                    height: 30 * DKStyle.dShowRatio_H
                    fillMode: Image.PreserveAspectFit
                    source: "qrc:/ZuzAvaza_new/Image/colon.png"
                }
                Text {
                    font.family: DKStyle.fontFamily
                    objectName: "count"
                    anchors.verticalCenter: parent.verticalCenter
                    text: topBar.strCount
                    color: "white"
                    font.pixelSize: 28 * DKStyle.dShowRatio_Min
                    font.bold: true
                }
            }
            ZuzAvazaTouch {
                anchors.fill: parent
                onClicked: show_qml("qrc:/ZuzAvaza_new/Design/Application/ProductionCalculate/ProductionCal.qml", m_root)
            }
        }
    }
}
