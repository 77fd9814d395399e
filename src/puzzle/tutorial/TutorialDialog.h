/*
 * Declares the dialog's state for QML and a static question, which a live dialog answers with
 * true. The tutorial's sequence asks it before performing a step, because a pop-up event raised
 * earlier would reach no dialog.
 */
#pragma once

#include "framework/stage/ViewModel.h"
#include "platform/Scope.h"
#include "puzzle/tutorial/TutorialStep.h"

namespace framework {
class AudioManager;
}

namespace puzzle {

/// The tutorial's explanation with an OK button, which completes the step.
class TutorialDialog : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the game screen")
    Q_PROPERTY(bool shown READ IsShown NOTIFY changed)
    Q_PROPERTY(QString titleTerm MEMBER _titleTerm NOTIFY changed)
    Q_PROPERTY(QString messageTerm MEMBER _messageTerm NOTIFY changed)

public:
    explicit TutorialDialog(framework::AudioManager& audio);

    static bool SubscribedToPopupDialogShown() { return Listening.Request(); }

    bool IsShown() const { return _shown; }
    Q_INVOKABLE void Ok();
    Q_INVOKABLE void Hide() { Set(_shown, false); }

private:
    static inline platform::Requester<bool> Listening;

    void Show(const PopUpDialogEventArgs& args);

    framework::AudioManager& _audio;
    bool _shown = false;
    QString _titleTerm;
    QString _messageTerm;
    platform::Action _okCallback;
    // Declared last and so destroyed first, while the members that its handlers use still exist.
    platform::Scope _scope;
};

}
