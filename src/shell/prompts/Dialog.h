#pragma once

#include "shell/prompts/Prompt.h"

namespace shell {

/// A plain dialog around the text it is given.
class Dialog : public shell::Prompt {
    Q_OBJECT
    QML_NAMED_ELEMENT(PlainDialog)
    QML_UNCREATABLE("Shown by the panel manager")
    Q_PROPERTY(QString text READ Text CONSTANT)

public:
    using Prompt::Prompt;

    QString Text() const { return DataAs<QString>() ? *DataAs<QString>() : QString(); }

    Q_INVOKABLE void Close() { InvokeHidePanel(); }
};

}
