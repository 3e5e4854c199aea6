import QtQuick 2.12
import "js/work_rules.js" as Rules

// A thin progress bar: the picture, covered from the right by a dark part.
Item {
    id: bar

    property string picture
    property color fill: "red"
    property real rate: 100

    // Stands in while the picture is missing.
    Rectangle {
        anchors.fill: parent
        visible: pic.status !== Image.Ready
        color: bar.fill
    }
    Image {
        id: pic
        anchors.fill: parent
        source: bar.picture
        fillMode: Image.Stretch
    }
    Rectangle {
        objectName: "cover"
        anchors.right: parent.right
        height: parent.height
        width: parent.width * Rules.coverPercent(bar.rate) / 100
        color: "#21256e"
    }
}
