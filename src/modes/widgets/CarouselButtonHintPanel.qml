import QtQuick
import QtQuick.Layouts
import Pondrel.Framework

/// A hint over a play button, to stand under a carousel. The button is off until it is given a term, and does not
/// play while the carousel turns.
ColumnLayout {
    id: root

    property var hintTerms: []  ///< A list of terms for each stage.
    readonly property string currentStageHintTerm: hintTerms[0]?.[0] ?? ""
    property bool storyIsComplete: false
    property bool listening: false

    signal playClicked

    function init(isComplete: bool) {
        storyIsComplete = isComplete;
        updateStateImmediately();
    }

    function updateStateImmediately() {
        listening = true;
        changeButtonState("");
    }

    function changeButtonState(term: string) {
        button.enabled = term !== "";
        if (button.enabled)
            button.text = Terms.text(term);
    }

    function onCarouselRotationStarted() { listening = false; }
    function onCarouselRotationUpdated(progress: real) { console.debug(progress); }
    function onCarouselRotationStopped() { updateStateImmediately(); }

    spacing: Theme.spaceSmall

    DialogText { text: Terms.text(root.currentStageHintTerm) }

    PrimaryButton {
        id: button

        text: Terms.text("common/play")
        onClicked: if (root.listening) root.playClicked()
    }
}
