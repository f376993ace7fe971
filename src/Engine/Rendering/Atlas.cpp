#include "Engine/Rendering/Atlas.h"

#include "Base/Errors.h"
#include "Base/Reflection/Describe.h"
#include "Engine/Rendering/Gpu/Gpu.h"
#include "Engine/Rendering/Gpu/Texture.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Runtime.h"

#include <algorithm>
#include <list>

namespace Engine::Atlas {
namespace {

using Base::Vec2Int;

constexpr int kWhiteSide = 2;
constexpr int kPageWidth = 2048;
// The renderer holds a page whole from its making, written or not, and two hours of the late game fill some 1,100
// rows of one: a page of 2,048 rows would keep 4 MB that it never uses.
constexpr int kPageHeight = 1536;
// For a picture taller than a page takes, rim and white included.
constexpr int kTallPageHeight = kLargestSide + 2 + kWhiteSide;
constexpr size_t kUsualPageLimit = 3;

// Filled shelf by shelf, each for pictures of about one height.
class Page {
public:
    explicit Page(int height) : texture({kPageWidth, height}, {.zeroed = false}) {
        const std::vector<uint8_t> white(size_t{kWhiteSide} * kWhiteSide * 4, 255);
        texture.Write({0, 0}, Vec2Int(kWhiteSide), white);
    }

    std::optional<Vec2Int> Reserve(Vec2Int size) {
        auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
            return size.y <= candidate.height && size.y * 3 >= candidate.height * 2 &&
                   candidate.used + size.x <= kPageWidth;
        });
        if (shelf == shelves.end()) {
            if (usedHeight + size.y > texture.Size().y)
                return std::nullopt;
            shelf = shelves.insert(shelf, {.top = usedHeight, .height = size.y});
            usedHeight += size.y;
        }
        shelf->used += size.x;
        return Vec2Int(shelf->used - size.x, shelf->top);
    }

    // On the lowest shelf with room left along it, however much taller than the picture.
    std::optional<Vec2Int> ReserveOnTallerShelf(Vec2Int size) {
        Shelf* lowest = nullptr;
        for (Shelf& shelf : shelves) {
            if (size.y <= shelf.height && shelf.used + size.x <= kPageWidth &&
                (!lowest || shelf.height < lowest->height))
                lowest = &shelf;
        }
        if (!lowest)
            return std::nullopt;
        lowest->used += size.x;
        return Vec2Int(lowest->used - size.x, lowest->top);
    }

    // Only what Add has written, rim included, is ever sampled.
    Texture texture;

private:
    struct Shelf {
        int top;
        int height;
        int used = 0;
    };

    std::vector<Shelf> shelves;
    int usedHeight = kWhiteSide;
};

std::list<Page> pages;
int generation = 1;
size_t pageLimit = kUsualPageLimit;
bool isRefilling = false;

void Clear() {
    pages.clear();
    ++generation;
    pageLimit = kUsualPageLimit;
    isRefilling = false;
}

// What is still in use comes back by itself during the frame. The limit then makes room for it: otherwise a few large
// pictures in a large window would be drawn anew in every frame, and all else with them.
void ClearWhenFull() {
    if (std::exchange(isRefilling, false))
        pageLimit = std::max(kUsualPageLimit, pages.size() + 1);
    if (pages.size() > pageLimit) {
        Clear();
        isRefilling = true;
    }
}

// Repeats the outermost pixels all round, so that filtering never reaches a neighbour.
std::vector<uint8_t> WithRim(Vec2Int size, std::span<const uint8_t> pixels) {
    const size_t rowBytes = static_cast<size_t>(size.x) * 4;
    std::vector<uint8_t> rimmed;
    rimmed.reserve((rowBytes + 8) * (size.y + 2));
    for (int y = -1; y <= size.y; ++y) {
        const auto row = pixels.subspan(std::clamp(y, 0, size.y - 1) * rowBytes, rowBytes);
        for (const auto part : {row.first(4), row, row.last(4)})
            rimmed.insert(rimmed.end(), part.begin(), part.end());
    }
    return rimmed;
}

std::pair<Texture*, Vec2Int> Reserve(Vec2Int size) {
    for (Page& page : pages) {
        if (const auto corner = page.Reserve(size))
            return {&page.texture, *corner};
    }
    // A new page is resident whole from its making, 12 MB: rows left empty on a taller shelf cost nothing. The late
    // game made one a few minutes into play for a glow of 258 rows, with wide shelves of larger pictures half empty.
    for (Page& page : pages) {
        if (const auto corner = page.ReserveOnTallerShelf(size))
            return {&page.texture, *corner};
    }
    Page& page = pages.emplace_back(size.y + kWhiteSide > kPageHeight ? kTallPageHeight : kPageHeight);
    // Allocated at once where it can be, rather than when the frame's drawing first reads it.
    if (Gpu::HasContext())
        page.texture.Upload();
    return {&page.texture, page.Reserve(size).value()};
}

AT_STARTUP(Graphics::onBeforeFrame.Add(&ClearWhenFull));
AT_STARTUP(Runtime::onShutdown.Add(&Clear));

}  // namespace

TextureRegion Add(Vec2Int size, std::span<const uint8_t> pixels) {
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLargestSide ||
        pixels.size() != static_cast<size_t>(size.x) * size.y * 4)
        throw Base::ArgumentError("The atlas cannot take {} bytes as {} x {} pixels.", pixels.size(), size.x, size.y);

    const auto [texture, corner] = Reserve(size + 2);
    texture->Write(corner, size + 2, WithRim(size, pixels));
    const Vec2 lowerLeft(corner.x + 1, corner.y + 1 + size.y);
    const Vec2 pageSize(texture->Size());
    return {texture, {lowerLeft / pageSize, Vec2(size.x, -size.y) / pageSize}};
}

bool IsPage(const Texture* texture) {
    return std::ranges::any_of(pages, [&](const Page& page) { return &page.texture == texture; });
}

int Generation() {
    return generation;
}

}  // namespace Engine::Atlas
