import QtQuick 2.12

// Light curtain off or on.
TwoOptionPage {
    objectName: "alightCurtainset"
    title: qsTr("光栅设置")
    key: "m_nGratingOpen"
    options: [qsTr("光栅关闭"), qsTr("光栅打开")]
    onOptionChosen: settings.setGrating(option)
}
