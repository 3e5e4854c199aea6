import QtQuick 2.12

// Infrared off or on.
TwoOptionPage {
    objectName: "ainfraredset"
    title: qsTr("红外设置")
    key: "m_nInfraredOpen"
    options: [qsTr("红外关闭"), qsTr("红外打开")]
    onOptionChosen: settings.setInfrared(option)
}
