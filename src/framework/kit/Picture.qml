import QtQuick
import QtQuick.Layouts
import Pondrel.Framework

/// A drawing from content/art, rasterised at the size shown. It has no size of its own: give it one, and
/// animate `scale` rather than the size, since each new size draws it again. One that is never scaled or turned
/// can do without `smooth`, which is costly over large areas when there is no graphics card.
Item {
    id: root

    property string name  ///< Path under content/art, without the extension.
    property color tint: "transparent"  ///< Recolours the whole drawing.
    property alias fillMode: image.fillMode
    property alias mirror: image.mirror
    property alias asynchronous: image.asynchronous
    readonly property alias status: image.status

    Layout.alignment: Qt.AlignCenter

    Image {
        id: image

        readonly property bool tinted: root.tint.a > 0
        readonly property string query: tinted ? "?tint=" + root.tint.toString().slice(-6) : ""
        readonly property size pixels: Qt.size(Math.ceil(root.width * Display.pixelsPerUnit),
                                               Math.ceil(root.height * Display.pixelsPerUnit))
        // Turns true only once `sourceSize` is set, so that nothing is ever requested without a size.
        property bool sized: false

        function resize() {
            const hasArea = pixels.width > 0 && pixels.height > 0;
            if (hasArea)
                sourceSize = pixels;
            sized = hasArea;
        }

        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        smooth: root.smooth
        opacity: tinted ? root.tint.a : 1
        source: sized && root.name !== "" ? "image://art/" + root.name + query : ""
        onPixelsChanged: resize()
        Component.onCompleted: resize()
    }
}
