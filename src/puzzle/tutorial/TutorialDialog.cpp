/*
 * Shows a step's explanation and passes the OK press back to that step. OK does not hide the
 * dialog itself: that happens when the step is terminated.
 */
#include "puzzle/tutorial/TutorialDialog.h"

#include "framework/sound/AudioManager.h"

namespace puzzle {

TutorialDialog::TutorialDialog(framework::AudioManager& audio) : _audio(audio)
{
    _scope.Listen(TutorialStep::PopUpDialogShown, [this](const PopUpDialogEventArgs& args) { Show(args); });
    // The callback belongs to its step, which may be gone once terminated.
    _scope.Listen(TutorialStep::Terminated, [this] {
        _okCallback = {};
        Hide();
    });
    _scope.Listen(Listening, [] { return true; });
}

void TutorialDialog::Ok()
{
    // The callback is taken out before it runs, so a second press finds nothing to call.
    if (const auto confirm = std::exchange(_okCallback, {}))
        confirm();
}

void TutorialDialog::Show(const PopUpDialogEventArgs& args)
{
    _titleTerm = QString::fromStdString(args.TitleKey);
    _messageTerm = QString::fromStdString(args.MessageKey);
    _okCallback = args.okCallback;
    _shown = true;
    Q_EMIT changed();
    _audio.PlayOnce("popup");
}

}
