/*
 * Ties a channel of a controller to a property in a scene and turns blended samples into values of
 * it. Construction finds the property, Check tests a track's keys against it, Read adds a track to
 * a sample, and Write mixes the sample with the value kept from before and stores it. Numeric
 * types pass through a Vec4, while others jump from key to key by way of text. BindCall finds the
 * method for a timed call.
 */
#include "Engine/Animation/Binding.h"

#include "Base/Errors.h"
#include "Base/Maths.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {
namespace {

using Base::FormatError;
using Base::Place;
using Kind = Base::Type::Kind;

// 0 marks a type without axes, which a sample carries as a key instead of numbers.
int AxisCount(const Base::Type& type) {
    const std::pair<const std::type_info&, int> counts[] = {{typeid(float), 1}, {typeid(int), 1},  {typeid(Vec2), 2},
                                                            {typeid(Vec3), 3},  {typeid(Vec4), 4}, {typeid(Color), 4}};
    for (const auto& [id, count] : counts) {
        if (id == *type.id)
            return count;
    }
    return 0;
}

// Every type that has axes, other than int, is a row of floats.
Vec4 LoadNumbers(const void* value, int axisCount, bool isWhole) {
    Vec4 numbers(0);
    if (isWhole)
        numbers.x = static_cast<float>(*static_cast<const int*>(value));
    else
        std::memcpy(&numbers, value, axisCount * sizeof(float));
    return numbers;
}

// An int is rounded, so a blend that gives 2.7 stores 3. Only axisCount floats are copied, since
// the value may be smaller than a Vec4.
void StoreNumbers(void* value, int axisCount, bool isWhole, Vec4 numbers) {
    if (isWhole)
        *static_cast<int*>(value) = Base::RoundToInt(numbers.x);
    else
        std::memcpy(value, &numbers, axisCount * sizeof(float));
}

void StoreText(Place value, const std::string& text) {
    if (value.type->kind == Kind::Reference)
        *static_cast<Base::AnyRef*>(value.address) = &Assets::Load(*value.type->target, text);
    else if (value.type->IsScalar())
        value.type->parse(value.address, text);
    else
        throw FormatError("A {} cannot be animated.", value.type->Name());
}

// In the order in which a template's attributes look for a property.
std::vector<Base::Object*> RecordsOf(SceneObject& object) {
    // The object itself comes last, so a component's property hides one of the same name on the
    // object when the channel names no component.
    std::vector<Base::Object*> records;
    for (const auto& owned : object.Components()) {
        Component& component = *owned;
        if (!component.IsDestroyed() && Base::Type::Find(typeid(component)))
            records.push_back(&component);
    }
    records.push_back(&object);
    return records;
}

// A component answers to the names of its base types too.
bool IsCalled(const Base::Type& type, std::string_view name) {
    if (*type.id == typeid(SceneObject))
        return name == "Object";
    return type.Name() == name || (type.base && IsCalled(*type.base, name));
}

Ref<SceneObject> FindTarget(SceneObject& root, const std::string& path, bool isOptional = false) {
    const Ref<SceneObject> target = path.empty() ? Ref<SceneObject>(root) : root.Find(path);
    if (!target && !isOptional)
        throw FormatError("There is no '{}' below {}.", path, root.Path());
    return target;
}

}  // namespace

Sample Sample::BlendedWith(const Sample& other, float amount) const {
    return {glm::mix(cover, other.cover, amount), glm::mix(numbers, other.numbers, amount),
            other.key ? other.key : key};
}

// An axis that the upper layer does not cover shows the lower one whole, whatever the weight. With
// both covers at 1, 8 over 4 at a weight of 0.5 gives 4 * 0.5 + 8 * 0.5 = 6.
Sample Sample::CoveredBy(const Sample& upper, float weight) const {
    const Vec4 through = 1.0f - upper.cover * weight;
    return {cover * through + upper.cover * weight, numbers * through + upper.numbers * weight,
            upper.key && weight >= 0.5f ? upper.key : key};
}

Binding::Binding(SceneObject& root, const AnimatorController::Channel& channel) {
    const Ref<SceneObject> target = FindTarget(root, channel.target, channel.isOptional);
    // The object stays empty for an optional target that is missing, which makes Check and Write
    // return at once.
    if (!target)
        return;
    for (Base::Object* candidate : RecordsOf(*target)) {
        record = Base::PlaceOf(*candidate);
        const auto found = Base::Property::Find(*record.type, channel.property);
        if (found && found->CanWrite() && (channel.component.empty() || IsCalled(*record.type, channel.component))) {
            object = candidate;
            property = *found;
            axisCount = AxisCount(property.ValueType());
            isWhole = *property.ValueType().id == typeid(int);
            isAngles = candidate == target.Get() && channel.property == "angles";
            return;
        }
    }
    throw FormatError("{} has no property '{}'.", target->Path(), channel.property);
}

void Binding::Check(const Track& track) const {
    if (!object)
        return;
    if (track.axis >= axisCount)
        throw FormatError("The property has no such axis.");
    const Base::Type& type = property.ValueType();
    // A single number fits any track of a numeric property; several fit only a track of the whole
    // value with as many axes, such as three for a Vec3.
    for (const Track::Key& key : track.keys) {
        // Parsed into a throwaway value, so a bad text shows up here and not while playing.
        if (axisCount == 0)
            StoreText({type.make().get(), &type}, key.text);
        else if (key.numberCount != 1 && (key.numberCount != axisCount || track.axis != Track::kWhole))
            throw FormatError("'{}' does not fit the property.", key.text);
    }
}

void Binding::Read(const Track& track, float time, Sample& sample) const {
    // The sample points at the key, so the track must outlive it.
    if (axisCount == 0) {
        sample.key = &track.KeyAt(time);
    } else if (track.axis == Track::kWhole) {
        // This replaces what earlier tracks put in the sample, whereas a track of one axis adds to
        // it.
        sample = {Vec4(1), track.NumbersAt(time)};
    } else {
        sample.cover[track.axis] = 1;
        sample.numbers[track.axis] = track.NumbersAt(time).x;
    }
}

void Binding::Write(const Sample& sample, bool isForced) {
    // A forced write repeats an equal sample, but not an empty one: a property that nothing drives
    // is left to other code.
    if (!object || (sample == written && (!isForced || sample.IsEmpty())))
        return;
    // An empty sample was written last, so the present value is not the animator's and becomes the
    // one to return to.
    if (written.IsEmpty())
        KeepRest();
    // Noted first, since a setter may reach the animator again.
    const Sample previous = std::exchange(written, sample);
    if (axisCount > 0 && WritesEveryAxis(sample, previous)) {
        // Nothing of the present value is kept, so it is not read: through a getter, that cost as much as the write.
        const Place value{scratch.get(), &property.ValueType()};
        WriteNumbers(value, sample, previous);
        return property.Write(record, value.address);
    }
    // Edited in place, so axes that are not driven keep what other code gave them. A value without
    // axes goes back to the rest once no key is left.
    property.Edit(record, [&](Place value) {
        if (axisCount > 0)
            WriteNumbers(value, sample, previous);
        else if (sample.key)
            StoreText(value, sample.key->text);
        else
            value.type->assign(value.address, rest.get());
    });
}

// Angles count as complete because WriteNumbers sets all of them. The previous cover matters too:
// an axis just let go must still be put back.
bool Binding::WritesEveryAxis(const Sample& sample, const Sample& previous) const {
    for (int axis = 0; axis < axisCount && !isAngles; ++axis) {
        if (sample.cover[axis] <= 0 && previous.cover[axis] <= 0)
            return false;
    }
    return true;
}

void Binding::KeepRest() {
    const Base::Type& type = property.ValueType();
    if (!scratch)
        scratch = type.make();
    rest = type.make();
    if (property.CanRead())
        property.Read(record, [&](Place value) { type.assign(rest.get(), value.address); });
    if (axisCount == 0)
        return;
    // An angle of 350 is kept as -10, so that a blend towards 0 takes the short way.
    restNumbers = LoadNumbers(rest.get(), axisCount, isWhole);
    // Angles read back as any triple that makes the same turn, so one of them cannot be changed alone.
    for (int axis = 0; axis < axisCount && isAngles; ++axis)
        restNumbers[axis] = Base::DeltaAngle(0, restNumbers[axis]);
}

// With a rest of 2, a cover of 0.25 and a key of 10, the number is 2.5 and the result 2 * 0.75 +
// 2.5 = 4. An axis whose cover falls to 0 gets its rest once, and is then left alone.
void Binding::WriteNumbers(Place value, const Sample& sample, const Sample& previous) const {
    Vec4 numbers = LoadNumbers(value.address, axisCount, isWhole);
    for (int axis = 0; axis < axisCount; ++axis) {
        if (isAngles || sample.cover[axis] > 0 || previous.cover[axis] > 0)
            numbers[axis] = restNumbers[axis] * (1 - sample.cover[axis]) + sample.numbers[axis];
    }
    StoreNumbers(value.address, axisCount, isWhole, numbers);
}

// Only a call without a target climbs to the parents. The result holds a plain pointer to the
// object it found, so it must be run while that object lives.
std::function<void()> BindCall(SceneObject& root, const AnimatorController::Call& call) {
    const Ref<SceneObject> target = FindTarget(root, call.target);
    for (Ref<SceneObject> object = target; object; object = call.target.empty() ? object->Parent() : nullptr) {
        for (Base::Object* candidate : RecordsOf(*object)) {
            if (const Base::Method* method = Base::PlaceOf(*candidate).type->FindMethod(call.handler.Name()))
                return [candidate, bound = call.handler.Bind(*method)] { bound(candidate, {}); };
        }
    }
    throw FormatError("Nothing at {} has a method '{}'.", target->Path(), call.handler.Name());
}

}  // namespace Engine
