import QtQuick
import Pondrel.Framework
import Pondrel.Modes

/// A clue fixed to a folder: a photograph large and upright, an object small and askew.
Picture {
    required property var picture
    property real usualSize: 176
    property real photoSize: 240

    width: picture.isPhoto ? photoSize : usualSize
    height: width
    rotation: picture.isPhoto ? 0 : -20
    name: picture.art
}
