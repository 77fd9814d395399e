import QtQuick
import Pondrel.Framework

/// The message of a dialog.
BodyText {
    horizontalAlignment: Text.AlignHCenter
}
