import QtQuick
import Pondrel.Framework

/// Plays an interface sound when its view appears.
QtObject {
    required property string sound

    Component.onCompleted: Sounds.playUi(sound)
}
