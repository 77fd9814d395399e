import QtQuick

/// Takes a property to a value, after a `delay`.
SequentialAnimation {
    id: root

    property alias delay: pause.duration
    property alias target: move.target
    property alias property: move.property
    property alias to: move.to
    property alias time: move.duration
    property int ease: Easing.Linear

    PauseAnimation { id: pause; duration: 0 }
    NumberAnimation { id: move; easing.type: root.ease }
}
