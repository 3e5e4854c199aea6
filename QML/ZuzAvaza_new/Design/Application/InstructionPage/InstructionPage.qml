import QtQuick 2.12
import DKQML 1.0
import "../Setting"

// Operating guide: the list of articles.
SettingListPage {
    id: page
    objectName: "InstructionPage"
    title: qsTr("操作指南")
    parentPage: "qrc:/ZuzAvaza_new/Design/Application/ApplicationDesigner.qml"

    SettingEntry {
        objectName: "articles"
        btn_text: qsTr("文章")
    }
}
