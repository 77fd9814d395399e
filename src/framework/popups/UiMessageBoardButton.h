#pragma once

#include "platform/Connection.h"

#include <QString>

namespace framework {

enum class UiMessageBoardButtonType { None, Ok, No, Confirm, Exit };

struct UiMessageBoardButton {
    UiMessageBoardButtonType Type = UiMessageBoardButtonType::None;
    platform::Action Action = {};

    /// The term of the type's name; empty for `None`, where the view has a label of its own.
    QString LabelTerm() const
    {
        static constexpr const char* Terms[] = {"", "popup/ok", "popup/no", "popup/confirm", "popup/exit"};
        return Terms[static_cast<int>(Type)];
    }

    void Press() const
    {
        if (Action)
            Action();
    }
};

}
