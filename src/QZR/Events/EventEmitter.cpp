/*
 * Raises events chosen by name in data. Init looks the name up in the type registry, takes the
 * live container from the event system and keeps the event's address, its described Invoke and one
 * prepared value per parameter. Emit then calls Invoke with those values, so Init has to run
 * first.
 */
#include "QZR/Events/EventEmitter.h"

#include "Base/Log.h"
#include "QZR/Events/CoreEventSystem.h"
#include "QZR/Events/EventContainerHelper.h"
#include "QZR/Services/ServiceRef.h"

namespace QZR {

REGISTER(EventEmitter)

namespace {

std::shared_ptr<void> ValueFor(const Base::Type& type, const EventSource& source) {
    using Kind = Base::Type::Kind;
    std::shared_ptr<void> value = type.make ? type.make() : nullptr;
    if (!value)
        return value;
    const auto set = [&](const auto& given) { type.assign(value.get(), &given); };
    // `assign` gets a bare address, so the source must have exactly the payload's type; an integer
    // of another type keeps its made value.
    if (type.kind == Kind::Integer && *type.id == typeid(int))
        set(source.Int32Parameter);
    else if (*type.id == typeid(std::string))
        set(source.StringParameter);
    else if (*type.id == typeid(float))
        set(source.FloatParameter);
    else if (type.kind == Kind::Bool)
        set(source.BooleanParameter);
    else if (type.kind == Kind::Reference && source.ObjectParameter && type.accepts(*source.ObjectParameter.Get()))
        *static_cast<Base::AnyRef*>(value.get()) = Base::AnyRef(source.ObjectParameter.Get());
    return value;
}

}  // namespace

void EventSource::Init() {
    const Base::Field* field = EventContainerHelper::GetEventFieldInfo(eventName);
    if (!field) {
        Base::Log::Error("No event named {} found", eventName);
        return;
    }
    const ServiceRef<IEventSystem> eventSystem;
    const Base::Ref<CoreEventContainer> container =
        eventSystem.Value() ? eventSystem.Value()->Get(*field->owner->id) : nullptr;
    if (!container) {
        Base::Log::Error("No Event container found");
        return;
    }
    const Base::Place place = field->In(Base::PlaceOf(*container));
    Base::Object* object = place.type->toObject ? place.type->toObject(place.address) : nullptr;
    auto* event = dynamic_cast<CoreEventBase*>(object);
    if (!event) {
        Base::Log::Error("Event {} is null", eventName);
        return;
    }
    const Base::Method* invoke = place.type->FindMethod("Invoke");
    if (!invoke) {
        Base::Log::Error("Event {} is not an IEmitable", eventName);
        return;
    }
    // Stored only after all the checks, so a failed Init does not leave a half resolved source.
    evt = event;
    eventPlace = place;
    eventInvokeMethodInfo = invoke;
    // The values are taken now: a later change to Int32Parameter is not raised until Init runs
    // again.
    parameters.clear();
    for (const Base::TypeGetter& parameter : invoke->parameters)
        parameters.push_back(ValueFor(parameter(), *this));
}

void EventSource::Emit() const {
    // `eventPlace` is a plain address, so `evt` must still be alive when it is used.
    if (!eventInvokeMethodInfo || !evt)
        return;
    std::vector<const void*> arguments;
    for (const std::shared_ptr<void>& parameter : parameters)
        arguments.push_back(parameter.get());
    eventInvokeMethodInfo->Call(eventPlace, arguments);
}

Engine::Routine EventEmitter::Init() {
    for (EventSource& source : eventsSource)
        source.Init();
    // Nothing is awaited; co_return is what makes this function a coroutine.
    co_return;
}

void EventEmitter::EmitAll() const {
    for (const EventSource& source : eventsSource)
        source.Emit();
}

void EventEmitter::Emit(std::string_view eventName) const {
    const auto found = std::ranges::find(eventsSource, eventName, &EventSource::eventName);
    if (found == eventsSource.end()) {
        Base::Log::Error("No event named <b>{}</b> exists", eventName);
        return;
    }
    // Does nothing when Init did not resolve this source, which was logged at that time.
    found->Emit();
}

}  // namespace QZR
