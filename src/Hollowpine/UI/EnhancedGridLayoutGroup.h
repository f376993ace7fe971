#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Engine/UI/Layout/Edges.h"

namespace Hollowpine {

// Lays a list of rectangles out in cells that share its width, or its height, in every frame.
class EnhancedGridLayoutGroup : public Engine::Behaviour {
public:
    enum class Behaviour { FixedColumnCount, DynamicColumnCount, FixedRowCount, DynamicRowCount };

    Engine::RectTransform& RectTransform() const;

    void AddChild(Engine::RectTransform& child);
    void RemoveChild(const Engine::RectTransform& child);
    void RemoveChild(int childIndex);

private:
    void OnAttached() override { RectTransform(); }
    void Update() override { Rebuild(); }

    // No side, and no gap, goes below 0.
    void SetPadding(Engine::Edges value);
    void SetSpacing(Base::Vec2Int value) { _spacing = glm::max(value, 0); }

    void Rebuild();
    int CountThatCovers(Engine::Axis axis, int maximumCell) const;
    // Each line runs along `axis` and holds `perLine` cells.
    void LayOut(Engine::Axis axis, int perLine);

    Engine::Edges _padding;
    Base::Vec2Int _spacing{16};
    Behaviour behaviour = Behaviour::FixedColumnCount;
    int columnCount = 2;
    int rowCount = 2;
    int maximumCellWidth = 128;
    int maximumCellHeight = 128;
    int cellWidth = 64;
    int cellHeight = 64;
    bool expandCells = false;
    bool skipInactiveChildren = true;
    std::vector<Base::Ref<Engine::RectTransform>> children;

    Base::Vec2 startPos{0};
    Base::Vec2 cellSize{0};
    Base::Vec2 viewportSize{0};

    DESCRIBE(EnhancedGridLayoutGroup, Engine::Behaviour, _padding, SetPadding, _spacing, SetSpacing, behaviour,
             columnCount, rowCount, maximumCellWidth, maximumCellHeight, cellWidth, cellHeight, expandCells,
             skipInactiveChildren, children)
};

}  // namespace Hollowpine
