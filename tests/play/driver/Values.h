#pragma once

#include <span>
#include <string>

// The game's state by name: a registered class, then described properties, as in "PlayerData.gold" or
// "PetsList.pets.3.level". The class stands for its singleton, or else for its oldest active component.
// A list also answers to "count".
namespace Play {

std::string ReadValue(std::string_view path);
void WriteValue(std::string_view path, std::string_view literal);
// A described method, as in "CameraController2D.SetConstraint confiner": numbers, flags, texts and enumerators as
// written, and a reference by the name of an object, which stands for itself or its first component that fits.
void CallMethod(std::string_view path, std::span<const std::string> arguments);

// With == != < <= > or >=: as numbers where both sides are, else as texts. False while there is no such object yet.
bool Compare(std::string_view path, std::string_view comparison, std::string_view literal);

}  // namespace Play
