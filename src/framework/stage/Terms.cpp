/*
 * Looks up texts for QML in the current or a given language. Attach must run before any lookup; it
 * also turns the localization's language change into the signal that makes bindings run again.
 * Lookups in the current language read it as a QML property, which is what ties the binding to
 * that signal.
 */
#include "framework/stage/Terms.h"

#include "framework/utils/Extensions.h"
#include "platform/Localization.h"

#include <QQmlEngine>

namespace framework {

void Terms::Attach(QQmlEngine& engine, platform::Localization& localization)
{
    _engine = &engine;
    _localization = &localization;
    _languageChanged = localization.LanguageChanged.Subscribe([this] { Q_EMIT languageChanged(); });
}

QString Terms::Language() const
{
    return QString::fromStdString(_localization->CurrentLanguage());
}

QString Terms::text(const QString& term) const
{
    // Reading the property through the engine makes the calling binding depend on it.
    return textIn(term, _engine->toScriptValue(const_cast<Terms*>(this)).property("language").toString());
}

QString Terms::filled(const QString& term, const QString& value) const
{
    // With the value 3, "@@@ of @@@" becomes "3 of @@@".
    return ReplaceOnce(text(term), Placeholder, value);
}

QString Terms::counted(const QString& term, double count) const
{
    // Read through the engine for the same reason as in text(); calling Language() directly would
    // leave the binding unaware of a change.
    const auto language = _engine->toScriptValue(const_cast<Terms*>(this)).property("language").toString();
    return _localization->Counted(term.toStdString(), static_cast<long long>(count), language.toStdString());
}

QString Terms::textIn(const QString& term, const QString& language) const
{
    return term.isEmpty() ? QString() : _localization->Text(term.toStdString(), language.toStdString());
}

}
