/*
 * Owns the QML engine, the window and the compiled components, and builds views from them. Show
 * adds a parent and a z to the properties, Create wraps the item in an owning View, and both go
 * through Instantiate, which takes its component from a cache filled on first use.
 */
#include "framework/stage/Stage.h"

#include "framework/sound/Sounds.h"
#include "framework/stage/ArtProvider.h"
#include "framework/stage/Display.h"
#include "framework/stage/Terms.h"
#include "platform/Log.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace framework {

// These are defined here because the unique_ptr needs the complete QQuickItem to delete it.
View::View() = default;
View::View(QQuickItem* item) : _item(item) {}
View::View(View&&) noexcept = default;
View& View::operator=(View&&) noexcept = default;
View::~View() = default;

template <class T>
T& Singleton(QQmlEngine& engine)
{
    // The class name carries its namespace, so "framework::Sounds" is split at the colons and its
    // last part, "Sounds", is looked up.
    const auto name = QByteArray(T::staticMetaObject.className()).split(':').last();
    return *engine.singletonInstance<T*>(qmlTypeId("Pondrel.Framework", 1, 0, name));
}

// Other sources see only the declaration of the template, so a type they ask for must be
// instantiated here.
template Sounds& Singleton(QQmlEngine&);

Stage::Stage(QSize size, platform::Localization& localization) : _engine(std::make_unique<QQmlEngine>())
{
    _engine->addImportPath(":/qml");
    // The engine takes ownership of the provider.
    _engine->addImageProvider("art", new ArtProvider);
    _window.reset(qobject_cast<QQuickWindow*>(Instantiate("Framework/GameWindow", {})));
    _canvas = _window->property("canvas").value<QQuickItem*>();
    Singleton<Terms>(*_engine).Attach(*_engine, localization);
    _display = &Singleton<Display>(*_engine);
    _display->Attach(*_window, *_canvas);
    _window->resize(size);
}

// Members go in reverse order of declaration: the window first, then the components, and last the
// engine they depend on.
Stage::~Stage() = default;

View Stage::Show(const std::string& qml, Layer layer, const QVariantMap& properties)
{
    auto placed = properties;
    // These inserts replace any "parent" or "z" the caller passed.
    placed.insert("parent", QVariant::fromValue(_canvas));
    placed.insert("z", static_cast<int>(layer));
    return Create(qml, placed);
}

View Stage::Create(const std::string& qml, const QVariantMap& properties)
{
    return View(qobject_cast<QQuickItem*>(Instantiate(qml, properties)));
}

bool Stage::Load(const std::string& qml)
{
    const auto& component = Component(qml);
    if (!component.isReady())
        qWarning().noquote() << component.errorString();
    return component.isReady();
}

void Stage::Raise(QQuickItem& view)
{
    // Only the order among siblings changes, not z, so the view stays within its layer. It must
    // have a parent.
    if (auto* top = view.parentItem()->childItems().last(); top != &view)
        view.stackAfter(top);
}

QQmlComponent& Stage::Component(const std::string& qml)
{
    auto& component = _components[qml];
    // A component that failed is built anew on the next request instead of keeping its error; a
    // good one is reused.
    if (!component || component->isError()) {
        const QUrl url(QString::fromStdString("qrc:/qml/Pondrel/" + qml + ".qml"));
        component = std::make_unique<QQmlComponent>(_engine.get(), url);
    }
    return *component;
}

QObject* Stage::Instantiate(const std::string& qml, const QVariantMap& properties)
{
    auto& component = Component(qml);
    auto* object = component.isReady() ? component.createWithInitialProperties(properties) : nullptr;
    if (!object)
        throw std::runtime_error(fmt::format("Cannot create {}: {}", qml, component.errorString().toStdString()));
    return object;
}

}
