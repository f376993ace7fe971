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
// The renderer holds a page whole from its making, written or not. The late game's pictures, packed by skyline, fill
// some 600 of these rows in its first minute; packed on shelves of one height each, they took 1,290 of a page of
// 1,536, most of its width beside the splash's rays of 514 rows left empty.
constexpr int kPageHeight = 1024;
// A page after the first takes what the first had no room for, which was 191 rows of a second page in the late game's
// first minute at 1080 x 1920.
constexpr int kLaterPageHeight = 512;
constexpr size_t kUsualPageLimit = 3;

// Packed by its skyline: the lowest row still free in each span of columns. A picture goes where its bottom ends
// highest up, so that pictures of any height fill in beside each other rather than leaving the rest of a tall one's
// row empty.
class Page {
public:
    explicit Page(int height) : texture({kPageWidth, height}, {.zeroed = false}) {
        const std::vector<uint8_t> white(size_t{kWhiteSide} * kWhiteSide * 4, 255);
        texture.Write({0, 0}, Vec2Int(kWhiteSide), white);
    }

    std::optional<Vec2Int> Reserve(Vec2Int size) {
        std::optional<Vec2Int> best;
        size_t bestSpan = 0;
        for (size_t first = 0; first < skyline.size() && skyline[first].left + size.x <= kPageWidth; ++first) {
            int top = 0;
            for (size_t span = first; span < skyline.size() && skyline[span].left < skyline[first].left + size.x;
                 ++span)
                top = std::max(top, skyline[span].top);
            if (top + size.y <= texture.Size().y && (!best || top < best->y)) {
                best = Vec2Int(skyline[first].left, top);
                bestSpan = first;
            }
        }
        if (best)
            Raise(bestSpan, size.x, best->y + size.y);
        return best;
    }

    // Only what Add has written, rim included, is ever sampled.
    Texture texture;

private:
    struct Span {
        int left;
        int top;
    };

    // The columns from the span `first`'s left, `width` of them, are taken down to row `top`.
    void Raise(size_t first, int width, int top) {
        const int left = skyline[first].left;
        const int right = left + width;
        auto after = std::ranges::find_if(skyline.begin() + static_cast<ptrdiff_t>(first), skyline.end(),
                                          [&](const Span& span) { return span.left >= right; });
        // The span that the picture ends within goes on to the right of it.
        if ((after == skyline.end() ? kPageWidth : after->left) > right && std::prev(after)->left < right)
            after = skyline.insert(after, {right, std::prev(after)->top});
        after = skyline.erase(skyline.begin() + static_cast<ptrdiff_t>(first), after);
        skyline.insert(after, {left, top});
    }

    // From left to right, each span reaching to the next one's left, the last to the page's right edge.
    std::vector<Span> skyline{{0, kWhiteSide}, {kWhiteSide, 0}};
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
    // A picture taller than a page is given a page of its own height, rim and white included.
    Page& page = pages.emplace_back(std::max(size.y + kWhiteSide, pages.empty() ? kPageHeight : kLaterPageHeight));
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
