#include "QZR/Extensions/Texture2DExtensions.h"

#include "Base/Maths.h"

namespace QZR::Texture2DExtensions {

Engine::Picture Colored(const Engine::Picture& texture, Base::Color color) {
    // The pixels are premultiplied, so a colour's own alpha scales its red, green and blue as well.
    const std::array<float, 4> factors{color.r * color.a, color.g * color.a, color.b * color.a, color.a};
    Engine::Picture colored{texture.size, std::vector<uint8_t>(texture.pixels.size())};
    for (size_t pixel = 0; pixel + 3 < texture.pixels.size(); pixel += 4) {
        const auto scaled = [&](size_t channel, float ceiling) {
            const float value = static_cast<float>(texture.pixels[pixel + channel]) * factors[channel];
            return static_cast<uint8_t>(Base::RoundToInt(std::clamp(value, 0.0f, ceiling)));
        };
        colored.pixels[pixel + 3] = scaled(3, 255);
        // A factor past 1 must not make a channel brighter than the pixel is opaque.
        for (size_t channel = 0; channel < 3; ++channel)
            colored.pixels[pixel + channel] = scaled(channel, colored.pixels[pixel + 3]);
    }
    return colored;
}

Engine::Picture Red(const Engine::Picture& texture) {
    return Colored(texture, {1, 0, 0, 1});
}

Engine::Picture Green(const Engine::Picture& texture) {
    return Colored(texture, {0, 1, 0, 1});
}

Engine::Picture Blue(const Engine::Picture& texture) {
    return Colored(texture, {0, 0, 1, 1});
}

}  // namespace QZR::Texture2DExtensions
