import QtQuick
import Pondrel.Framework

/// A sheet of paper lifted off whatever lies under it. An `elevation` of 0 lays it flat.
Rectangle {
    id: root

    property real elevation: 18

    radius: Theme.radius
    color: Theme.paper

    Shadow { radius: root.radius; blur: root.elevation }
}
