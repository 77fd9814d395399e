import QtQuick

/// The clock of an animation in several steps, each of which binds to its own `phase`. It rests at its end.
NumberAnimation {
    id: root

    property real time: duration

    /// From 0 to 1 over the `length` milliseconds after `start`.
    function phase(start: real, length: real): real {
        return Math.max(0, Math.min(1, (time - start) / length));
    }

    /// The same, slowing down towards its end.
    function easedPhase(start: real, length: real): real {
        return outQuad(phase(start, length));
    }

    function outQuad(share: real): real {
        return 1 - Math.pow(1 - share, 2);
    }

    target: root
    property: "time"
    from: 0
    to: duration
}
