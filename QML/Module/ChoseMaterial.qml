import QtQuick 2.12
import "../Dialog"

// Material chooser box (to come); nothing opens it yet. Closes with its key.
ShowMessageBox {
    info: qsTr("此页面暂未开放")
}
