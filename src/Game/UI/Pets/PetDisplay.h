#pragma once

#include <string>
#include <string_view>

// What all the screens that show a pet work out alike.
namespace Game {

// How full an egg gauge is, from 0 to 1.
float EggGaugeFill(int eggCount, int price);
// The text of a key that holds %level%.
std::string LevelText(std::string_view key, std::string_view level);

}  // namespace Game
