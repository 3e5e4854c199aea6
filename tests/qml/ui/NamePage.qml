import QtQuick 2.12
import "qrc:/Module"

// A name keyboard page as the user pages build theirs.
NameKeyBoard {
    title: "用户名称"
    text: "abc"
}
