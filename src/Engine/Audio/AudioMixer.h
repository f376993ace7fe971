#pragma once

#include <string_view>

namespace Engine {

enum class AudioGroup { Sounds, Music };

// The levels of the two groups and of the whole, in decibels: "soundsVolume", "musicVolume" and "mainVolume".
// Each starts at 0. Any other name throws.
namespace AudioMixer {

inline constexpr float kSilentDecibels = -80;

void SetFloat(std::string_view name, float decibels);
float GetFloat(std::string_view name);

// What the group's samples are multiplied by.
float Gain(AudioGroup group);

}  // namespace AudioMixer
}  // namespace Engine
