/*
 * Builds services on demand and destroys them in reverse. A binding keeps its one instance, and
 * _exposures lists, for each type, the bindings that serve it with the cast to that type. Start
 * builds the eager bindings before it initialises services; the destructor disposes of services
 * before it destroys them.
 */
#include "platform/Container.h"

#include "platform/ClassWide.h"
#include "platform/TypeName.h"

#include <QScopeGuard>

#include <algorithm>
#include <ranges>
#include <stdexcept>

namespace platform {

Container::Container(Container* parent) : _parent(parent)
{
    BindInstance(*this);
}

Container::~Container()
{
    // Disposal comes while the created instances still exist, so a service may use others in
    // Dispose. Bindings that were not built are skipped.
    for (const auto& [source, cast] : _exposures[KeyOf<IDisposable>()] | std::views::reverse) {
        if (auto* instance = source->Instance.get())
            Guarded([&, cast = cast] { static_cast<IDisposable*>(cast(instance))->Dispose(); });
    }
    // From here Instantiate refuses to build, or a destructor could bring a service back after its
    // turn.
    _destroying = true;
    // A service enters _created after those it asked for while being built, so walking backwards
    // destroys the user before what it uses.
    for (auto* binding : _created | std::views::reverse)
        binding->Instance.reset();
    if (!_parent)
        ClassWideStateReset.Raise();
}

void Container::Start()
{
    for (const auto& binding : _bindings) {
        if (binding->Eager)
            Instantiate(*binding);
    }
    for (auto* service : ResolveAll<IInitializable>())
        Guarded([service] { service->Initialize(); });
}

void Container::Expose(Key key, Binding& binding, Caster cast)
{
    auto& exposures = _exposures[key];
    // A binding exposed twice under one type is kept once, so ResolveAll does not return it twice.
    if (std::ranges::find(exposures, &binding, &Exposure::Source) == exposures.end())
        exposures.push_back({&binding, cast});
}

void* Container::Resolve(Key key)
{
    // The last binding wins, so a later one replaces an earlier one for Resolve, while ResolveAll
    // still returns both.
    if (const auto found = _exposures.find(key); found != _exposures.end() && !found->second.empty())
        return found->second.back().Cast(Instantiate(*found->second.back().Source));
    if (_parent)
        return _parent->Resolve(key);
    throw std::logic_error(fmt::format(
        "Nothing is bound to {}{}", TypeName(key),
        _underConstruction.empty() ? "" : ", which " + TypeName(_underConstruction.back()->Type) + " needs"));
}

std::vector<void*> Container::ResolveAll(Key key)
{
    std::vector<void*> all;
    // Unlike Resolve, this does not ask the parent.
    for (const auto& [source, cast] : _exposures[key])
        all.push_back(cast(Instantiate(*source)));
    return all;
}

void* Container::Instantiate(Binding& binding)
{
    if (binding.Instance)
        return binding.Instance.get();
    if (_destroying)
        throw std::logic_error(fmt::format("{} is asked for while the services are destroyed", TypeName(binding.Type)));

    // A binding already on the stack needs itself. If A needs B and B needs A, the stack holds A
    // and B when A comes up again, and the message reads A -> B -> A.
    if (const auto first = std::ranges::find(_underConstruction, &binding); first != _underConstruction.end()) {
        std::string cycle;
        for (const auto* step : std::ranges::subrange(first, _underConstruction.end()))
            cycle += TypeName(step->Type) + " -> ";
        throw std::logic_error(fmt::format("These need a Lazy between them: {}{}", cycle, TypeName(binding.Type)));
    }

    _underConstruction.push_back(&binding);
    // Pops even when Make throws, or the leftover entry would pass for a cycle at the next
    // attempt.
    const auto finished = qScopeGuard([this] { _underConstruction.pop_back(); });
    binding.Instance = binding.Make(*this);
    _created.push_back(&binding);
    return binding.Instance.get();
}

}
