#pragma once

#include "Base/Reflection/Property.h"
#include "Engine/Animation/AnimatorController.h"

namespace Engine {

// What the states of a layer want of one property.
struct Sample {
    // Towards `other` by `amount`. A key cannot be blended: the other's wins, if it has one.
    Sample BlendedWith(const Sample& other, float amount) const;
    // With a higher layer laid over it.
    Sample CoveredBy(const Sample& upper, float weight) const;
    bool IsEmpty() const { return !key && cover == Vec4(0); }
    bool operator==(const Sample&) const = default;

    Vec4 cover{0};    // for each axis, from 0 (at rest) to 1
    Vec4 numbers{0};  // multiplied by the cover
    const Track::Key* key = nullptr;
};

// A channel of a controller, found in a scene. It remembers the value that the property had before it was driven, and
// puts that back when nothing drives it any more.
class Binding {
public:
    // Does nothing.
    Binding() = default;
    // Throws when the target or the property is missing, unless the channel is optional.
    Binding(SceneObject& root, const AnimatorController::Channel& channel);

    // Throws when a key does not fit the property.
    void Check(const Track& track) const;
    void Read(const Track& track, float time, Sample& sample) const;
    // Leaves the property alone while the sample stays the same, unless `isForced`.
    void Write(const Sample& sample, bool isForced);

private:
    void KeepRest();
    // Whether WriteNumbers sets every axis, and so needs nothing of the present value.
    bool WritesEveryAxis(const Sample& sample, const Sample& previous) const;
    void WriteNumbers(Base::Place value, const Sample& sample, const Sample& previous) const;

    Base::AnyRef object;
    Base::Place record{};
    Base::Property property;
    int axisCount = 0;  // 0 for a value that jumps from key to key
    // Comparing type_infos compares their names, and a write would do it twice.
    bool isWhole = false;
    bool isAngles = false;

    std::shared_ptr<void> rest;
    Vec4 restNumbers{0};            // the axes of the rest, angles brought within a half turn of 0
    std::shared_ptr<void> scratch;  // where a value is put together before it is written whole
    Sample written;
};

// The call, bound to the nearest component at or above its target that has the method. Throws when there is none.
std::function<void()> BindCall(SceneObject& root, const AnimatorController::Call& call);

}  // namespace Engine
