/*
 * Holds three levels for the whole process and turns them into a factor for samples. Setting and
 * reading share one name lookup, and shutdown puts the levels back to 0.
 */
#include "Engine/Audio/AudioMixer.h"

#include "Base/Errors.h"
#include "Base/Reflection/Describe.h"
#include "Engine/Runtime.h"

namespace Engine::AudioMixer {
namespace {

struct Levels {
    float main = 0;
    float music = 0;
    float sounds = 0;
} levels;

float& Level(std::string_view name) {
    if (name == "mainVolume")
        return levels.main;
    if (name == "musicVolume")
        return levels.music;
    if (name == "soundsVolume")
        return levels.sounds;
    throw Base::ArgumentError("The mixer has no level called '{}'.", name);
}

// 0 gives 1, -20 gives 0.1, and kSilentDecibels or less gives exactly 0.
float ToGain(float decibels) {
    return decibels > kSilentDecibels ? std::pow(10.0f, decibels / 20) : 0;
}

void Reset() {
    levels = {};
}

AT_STARTUP(Runtime::onShutdown.Add(&Reset));

}  // namespace

void SetFloat(std::string_view name, float decibels) {
    Level(name) = decibels;
}

float GetFloat(std::string_view name) {
    return Level(name);
}

float Gain(AudioGroup group) {
    // Multiplying factors adds decibels: -20 and -20 give 0.01. A silent main level silences both
    // groups.
    return ToGain(levels.main) * ToGain(group == AudioGroup::Music ? levels.music : levels.sounds);
}

}  // namespace Engine::AudioMixer
