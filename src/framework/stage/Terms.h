#pragma once

#include "platform/Connection.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;

namespace platform {
class Localization;
}

namespace framework {

/// The game's texts for QML. A binding that uses them follows a change of language.
class Terms : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString language READ Language NOTIFY languageChanged)

public:
    void Attach(QQmlEngine& engine, platform::Localization& localization);

    QString Language() const;

    /// An empty term reads as empty.
    Q_INVOKABLE QString text(const QString& term) const;
    /// The text with `value` in place of its first "@@@".
    Q_INVOKABLE QString filled(const QString& term, const QString& value) const;
    Q_INVOKABLE QString textIn(const QString& term, const QString& language) const;
    /// The form of a counted term that agrees with `count`, with the number in place of its first "@@@".
    Q_INVOKABLE QString counted(const QString& term, double count) const;

Q_SIGNALS:
    void languageChanged();

private:
    QQmlEngine* _engine = nullptr;
    platform::Localization* _localization = nullptr;
    platform::Connection _languageChanged;
};

}
