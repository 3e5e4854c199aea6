import QtQuick 2.12
import DKQML 1.0
import "../Setting"
import "../js/info_rules.js" as Info

// Production totals: the total in the title, then one row per day record.
SettingListPage {
    id: page
    objectName: "ProductionCal"
    title: qsTr("总数") + ": " + cpp_para.try_get_para("m_nProductionCount", "0")
    parentPage: "qrc:/ZuzAvaza_new/ZuzAvazaDesigner.qml"

    // Read once when shown.
    property var rows: Info.productionRows(param_mge.get_production_data())

    // Nothing was changed here: the work screen need not resend the material.
    onReturned: cpp_para.set_para("m_nNeedSetPara", "0")

    // Header and rows without gaps: 80 units each.
    Column {
    Row {
        objectName: "header"
        Repeater {
            model: [qsTr("日期"), qsTr("加工次数")]
            Rectangle {
                width: 390 * DKStyle.dShowRatio_W
                height: 80 * DKStyle.dShowRatio_H
                color: DKStyle.key
                border.color: DKStyle.frame
                border.width: 2
                Text {
                    anchors.fill: parent
                    text: modelData
                    color: "white"
                    font.family: DKStyle.fontFamily
                    font.pixelSize: 26 * DKStyle.dShowRatio_Min
                    font.bold: true
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 10
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }

    Repeater {
        model: page.rows
        Row {
            objectName: "row_" + index
            property string date: modelData.date
            property string count: modelData.count
            Repeater {
                model: [modelData.date, modelData.count]
                Rectangle {
                    width: 390 * DKStyle.dShowRatio_W
                    height: 80 * DKStyle.dShowRatio_H
                    color: DKStyle.panel
                    border.color: DKStyle.frame
                    border.width: 1
                    Text {
                        anchors.fill: parent
                        anchors.margins: 6 * DKStyle.dShowRatio_Min
                        text: modelData
                        color: "white"
                        font.family: DKStyle.fontFamily
                        font.pixelSize: 26 * DKStyle.dShowRatio_Min
                        fontSizeMode: Text.Fit
                        minimumPixelSize: 10
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }
        }
    }
    }
}
