/*
 * Declares the message's state for QML, which is changed only by tutorial events.
 */
#pragma once

#include "framework/stage/ViewModel.h"
#include "platform/Scope.h"

namespace puzzle {

/// The tutorial's instruction for the move it is waiting for.
class TutorialMessage : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the game screen")
    Q_PROPERTY(bool shown MEMBER _shown NOTIFY changed)
    Q_PROPERTY(QString term MEMBER _term NOTIFY changed)

public:
    TutorialMessage();

private:
    void Show(const QString& term, float delay);
    void Hide();

    bool _shown = false;
    QString _term;
    // Kept apart from _scope, so that Hide can cancel waiting texts without losing the event
    // subscriptions.
    platform::Scope _pendingTexts;
    platform::Scope _scope;
};

}
