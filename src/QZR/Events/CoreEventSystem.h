#pragma once

#include "Base/OrderedDictionary.h"
#include "QZR/Events/CoreEventContainer.h"
#include "QZR/Events/IEventSystem.h"

#include <typeindex>
#include <unordered_map>

namespace QZR {

// The event service. A subclass adds its containers in its constructor.
class CoreEventSystem : public IEventSystem {
public:
    // Ends the registering context when it goes out of scope.
    class [[nodiscard]] NoContainerRegistering {
    public:
        explicit NoContainerRegistering(CoreEventSystem& system) : eventSystem(system) {}
        NoContainerRegistering(const NoContainerRegistering&) = delete;
        ~NoContainerRegistering() { eventSystem.EndRegistering(); }

    private:
        CoreEventSystem& eventSystem;
    };

    void Register(CoreEventBase& event, const CoreActionBase& action) final;
    void Unregister(CoreEventBase& event, const CoreActionBase& action) final;
    Base::Ref<CoreEventContainer> RegisterContext(const std::type_info& containerType, Context context) final;
    Base::Ref<CoreEventContainer> Get(const std::type_info& containerType) const final;
    void OnAllServicesReady() override {}  // it looks for no peer

    template <class Container>
    Base::Ref<Container> Get() const {
        return Get(typeid(Container)).template As<Container>();
    }

    // Replaces one of the same class.
    void AddEventContainer(std::unique_ptr<CoreEventContainer> container);

    NoContainerRegistering SetRegisteringContext(Context context);
    void EndRegistering() { registeringObject = nullptr; }
    // Null when none is set.
    Context RegisteringContext() const { return registeringObject; }
    // As Unregister, under the context given rather than the current one, which stays as it is.
    void UnregisterFor(Context context, CoreEventBase& event, const CoreActionBase& action);

    // Adds a described method to the event of that name, under the current context. On failure it tells `log` why.
    bool Register(std::string_view gameEventName, Base::Object& target, const Base::Method& call,
                  const std::function<void(std::string_view)>& log = {});

    void UnregisterFromAllEvents(Context context);

protected:
    CoreEventSystem() = default;

private:
    struct Subscription {
        Base::Ref<CoreEventBase> event;
        CoreActionBase delegate;

        void Remove() const;
    };

    Base::OrderedDictionary<std::type_index, std::unique_ptr<CoreEventContainer>> eventContainers;
    std::unordered_map<Context, std::vector<Subscription>> listeners;
    Context registeringObject = nullptr;

    DESCRIBE(CoreEventSystem, IEventSystem)
};

}  // namespace QZR
