/*
 * Shows a step's text at once or after a delay, until the step completes or is terminated.
 */
#include "puzzle/tutorial/TutorialMessage.h"

#include "puzzle/tutorial/TutorialStep.h"

namespace puzzle {

TutorialMessage::TutorialMessage()
{
    _scope.Listen(TutorialStep::MessageShown,
                  [this](const std::string& term, float delay) { Show(QString::fromStdString(term), delay); });
    _scope.Listen(TutorialStep::Completed, [this] { Hide(); });
    _scope.Listen(TutorialStep::Terminated, [this] { Hide(); });
}

void TutorialMessage::Show(const QString& term, float delay)
{
    if (delay > 0)
        _pendingTexts.After(delay, [this, term] { Set(_term, term); });
    else
        Set(_term, term);
    Set(_shown, true);
}

void TutorialMessage::Hide()
{
    // A text still waiting for its delay is dropped, or it could overwrite the next step's
    // message.
    _pendingTexts.Clear();
    Set(_shown, false);
}

}
