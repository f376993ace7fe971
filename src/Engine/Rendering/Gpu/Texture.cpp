/*
 * Keeps pixels written on the processor until a GL context can take them. Write checks each block
 * and copies it into `waiting`; Bind makes the texture if need be, has Allocate give it storage
 * and its sampling rules, then sends the blocks in the order they were written, so a later one
 * wins where two overlap.
 */
#include "Engine/Rendering/Gpu/Texture.h"

#include "Base/Errors.h"
#include "Engine/Rendering/Gpu/Picture.h"

#include <GLES3/gl3.h>

namespace Engine {

namespace {

size_t ByteCount(Base::Vec2Int extent, Texture::Format format) {
    return static_cast<size_t>(extent.x) * extent.y * (format == Texture::Format::Red ? 1 : 4);
}

GLenum Channels(Texture::Format format) {
    return format == Texture::Format::Red ? GL_RED : GL_RGBA;
}

}  // namespace

void Texture::Write(Base::Vec2Int corner, Base::Vec2Int extent, std::span<const uint8_t> pixels) {
    // In a 64 x 64 texture, a corner of (60, 0) with an extent of (8, 8) ends at 68 and is
    // refused.
    const bool isInside = glm::all(glm::greaterThanEqual(glm::min(corner, extent), Base::Vec2Int(0))) &&
                          glm::all(glm::lessThanEqual(corner + extent, size));
    if (!isInside || pixels.size() != ByteCount(extent, options.format))
        throw Base::ArgumentError("The pixels do not fit the texture.");
    static_assert(std::is_nothrow_move_constructible_v<Patch>);
    waiting.emplace_back(corner, extent, std::vector<uint8_t>(pixels.begin(), pixels.end()));
}

void Texture::WriteUpright(const Picture& picture) {
    if (picture.size != size || picture.pixels.size() != ByteCount(size, options.format))
        throw Base::ArgumentError("A picture of {} x {} does not fit a texture of {} x {}.", picture.size.x,
                                  picture.size.y, size.x, size.y);
    const size_t row = picture.pixels.size() / static_cast<size_t>(size.y);
    std::vector<uint8_t> flipped(picture.pixels.size());
    // Of 3 rows, the picture's row 0 goes to row 2, as GL counts from the bottom.
    for (int y = 0; y < size.y; ++y)
        std::copy_n(&picture.pixels[y * row], row, &flipped[(size.y - 1 - y) * row]);
    Write({0, 0}, size, flipped);
}

void Texture::Bind(int unit) {
    const bool isNew = name.Ensure();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name.Id());
    if (isNew)
        Allocate();

    for (const Patch& patch : waiting) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.corner.x, patch.corner.y, patch.extent.x, patch.extent.y,
                        Channels(options.format), GL_UNSIGNED_BYTE, patch.pixels.data());
    }
    // Once, after all the patches, as the smaller levels are made from level 0. A new texture
    // needs them even if unwritten, or its mipmapped filter finds it incomplete.
    if (options.mipmaps && (isNew || !waiting.empty()))
        glGenerateMipmap(GL_TEXTURE_2D);
    waiting.clear();
}

void Texture::Upload() {
    Bind();
    glBindTexture(GL_TEXTURE_2D, 0);
}

void Texture::Allocate() {
    if (options.format == Format::Depth) {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size.x, size.y);
        // Makes a sampler2DShadow lookup give the result of a comparison, not the depth.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    } else {
        const std::vector<uint8_t> zeroes(options.zeroed ? ByteCount(size, options.format) : 0);
        glTexImage2D(GL_TEXTURE_2D, 0, options.format == Format::Red ? GL_R8 : GL_RGBA8, size.x, size.y, 0,
                     Channels(options.format), GL_UNSIGNED_BYTE, options.zeroed ? zeroes.data() : nullptr);
    }
    const GLint filter = options.smooth ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = options.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Set without mipmaps too: GL's default filter expects them and would find the texture
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace Engine
