#pragma once

#include "platform/Event.h"
#include "platform/Log.h"

#include <QMetaObject>

#include <map>
#include <typeindex>

namespace platform {

class Container;

/// A service with work to do once every binding stands.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

/// A service that must let go of others while they all still exist.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

/// A collaborator that is looked up at its first use, which is how services form cycles.
/// Constructors and destructors do not use one.
template <class T>
class Lazy {
public:
    explicit Lazy(Container& container) : _container(&container) {}
    Lazy(T& instance) : _instance(&instance) {}

    T& operator*() const;
    T* operator->() const { return &**this; }

private:
    Container* _container = nullptr;
    mutable T* _instance = nullptr;
};

template <class T>
constexpr bool IsInjectedByValue = false;
template <class T>
constexpr bool IsInjectedByValue<Lazy<T>> = true;
template <class T>
constexpr bool IsInjectedByValue<std::vector<T*>> = true;
template <class T>
constexpr bool IsInjectedByValue<std::unique_ptr<T>> = true;

/// Creates the services and hands each what its constructor asks for:
/// `T&` the service, `Lazy<T>` the same later, `std::vector<T*>` all bound under T, `std::unique_ptr<T>` a new T of
/// its own, `Container&` the means to create more. Services are destroyed in reverse order of creation.
class Container {
    struct Binding;

public:
    template <class T>
    class Binder {
    public:
        Binder(Container& container, Binding& binding) : _container(container), _binding(binding) {}

        /// Also serves these interfaces. Of several bindings for one, the last is the one injected.
        template <class... Interfaces>
        Binder& As()
        {
            (_container.Expose(KeyOf<Interfaces>(), _binding, &Upcast<Interfaces>), ...);
            return *this;
        }

        /// Is created by `Start`, not when first asked for.
        Binder& Eager()
        {
            _binding.Eager = true;
            return *this;
        }

    private:
        template <class Interface>
        static void* Upcast(void* instance)
        {
            return static_cast<Interface*>(static_cast<T*>(instance));
        }

        Container& _container;
        Binding& _binding;
    };

    /// A child container adds services of its own, with a shorter life, to those of its parent.
    explicit Container(Container* parent = nullptr);
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container();

    /// One instance for this binding, served under its own type and whatever `As` adds.
    /// `leading` are the first arguments of its constructor.
    template <class T, class... Leading>
    Binder<T> Bind(Leading... leading)
    {
        return BindFactory<T>([=](Container& container) { return container.Create<T>(leading...); });
    }

    template <class T>
    Binder<T> BindFactory(std::function<std::shared_ptr<T>(Container&)> make)
    {
        auto binder = Add<T>(std::move(make));
        if constexpr (std::derived_from<T, IInitializable>)
            binder.template As<IInitializable>();
        if constexpr (std::derived_from<T, IDisposable>)
            binder.template As<IDisposable>();
        return binder;
    }

    /// Serves an object that outlives this container.
    template <class T>
    Binder<T> BindInstance(T& instance)
    {
        return Add<T>([&instance](Container&) { return std::shared_ptr<T>(&instance, [](T*) {}); });
    }

    template <class Message>
    void DeclareSignal()
    {
        Bind<Signal<Message>>();
    }

    /// Creates the eager services, then initialises those with a start-up hook, each in binding order.
    void Start();

    template <class T>
    T& Resolve()
    {
        return *static_cast<T*>(Resolve(KeyOf<T>()));
    }

    template <class T>
    std::vector<T*> ResolveAll()
    {
        std::vector<T*> all;
        for (void* instance : ResolveAll(KeyOf<T>()))
            all.push_back(static_cast<T*>(instance));
        return all;
    }

    /// A new T from `leading` and, for the rest of its constructor's parameters, this container.
    template <class T, class... Leading>
    std::unique_ptr<T> Create(Leading&&... leading)
    {
        return Construct<T>(std::index_sequence<>(), std::forward<Leading>(leading)...);
    }

private:
    using Key = std::type_index;
    using Maker = std::function<std::shared_ptr<void>(Container&)>;
    using Caster = void* (*)(void*);

    struct Binding {
        Key Type;
        Maker Make;
        std::shared_ptr<void> Instance = {};
        bool Eager = false;
    };

    struct Exposure {
        Binding* Source;
        Caster Cast;
    };

    /// Turns into whatever a parameter of `Owner`'s constructor is.
    template <class Owner, std::size_t>
    struct Argument {
        template <class T, class Plain = std::remove_const_t<T>>
        requires(std::is_class_v<T> && !std::same_as<Plain, Owner> && !IsInjectedByValue<Plain>) operator T&() const
        {
            return Source.Resolve<Plain>();
        }

        template <class T>
        operator Lazy<T>() const
        {
            return Lazy<T>(Source);
        }

        template <class T>
        operator std::vector<T*>() const
        {
            return Source.ResolveAll<T>();
        }

        template <class T>
        operator std::unique_ptr<T>() const
        {
            return Source.Create<T>();
        }

        Container& Source;
    };

    /// Catches what an action called from QML throws; an exception must not unwind through the script engine.
    template <class T>
    class ErrorBoundary final : public T {
    public:
        template <class... Args>
        explicit ErrorBoundary(std::in_place_t, Args&&... args) : T(std::forward<Args>(args)...)
        {}

        int qt_metacall(QMetaObject::Call call, int id, void** arguments) override
        {
            int remaining = -1;
            Guarded([&] { remaining = T::qt_metacall(call, id, arguments); });
            return remaining;
        }
    };

    // A pointer's type is known even when the class is only declared.
    template <class T>
    static Key KeyOf()
    {
        return typeid(std::remove_const_t<T>*);
    }

    template <class T>
    Binder<T> Add(Maker make)
    {
        auto& binding = *_bindings.emplace_back(std::make_unique<Binding>(KeyOf<T>(), std::move(make)));
        return Binder<T>(*this, binding).template As<T>();
    }

    /// Tries one more injected argument until a constructor fits.
    template <class T, std::size_t... Index, class... Leading>
    std::unique_ptr<T> Construct(std::index_sequence<Index...>, Leading&&... leading)
    {
        constexpr std::size_t MostArguments = 32;
        if constexpr (!std::is_constructible_v<T, Leading..., Argument<T, Index>...>) {
            static_assert(sizeof...(Index) < MostArguments, "The class is abstract or cannot be injected");
            if constexpr (sizeof...(Index) < MostArguments)
                return Construct<T>(std::make_index_sequence<sizeof...(Index) + 1>(),
                                    std::forward<Leading>(leading)...);
        } else if constexpr (std::derived_from<T, QObject>) {
            static_assert(!std::is_final_v<T>, "A QObject gets an error boundary, so it cannot be final");
            return std::make_unique<ErrorBoundary<T>>(std::in_place, std::forward<Leading>(leading)...,
                                                      Argument<T, Index>{*this}...);
        } else {
            return std::make_unique<T>(std::forward<Leading>(leading)..., Argument<T, Index>{*this}...);
        }
    }

    void Expose(Key key, Binding& binding, Caster cast);
    void* Resolve(Key key);
    std::vector<void*> ResolveAll(Key key);
    void* Instantiate(Binding& binding);

    Container* _parent;
    std::vector<std::unique_ptr<Binding>> _bindings;
    std::map<Key, std::vector<Exposure>> _exposures;
    std::vector<Binding*> _underConstruction;
    std::vector<Binding*> _created;
    bool _destroying = false;
};

template <class T>
T& Lazy<T>::operator*() const
{
    if (!_instance)
        _instance = &_container->Resolve<T>();
    return *_instance;
}

}
