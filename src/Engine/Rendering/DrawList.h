#pragma once

#include "Engine/Rendering/Mesh.h"

namespace Engine {

class Renderer;

// Where a picture is taken from. Positions and directions are in the world.
struct View {
    static View Perspective(Vec3 position, Quat rotation, float fieldOfView, float aspect, float nearClip,
                            float farClip);

    Mat4 worldToClip{1};
    Vec3 position;
    Vec3 right = Base::kRight;
    Vec3 up = Base::kUp;
    Vec3 forward = Base::kForward;
    float aspect = 1;  // width over height
    float unit = 1;    // the length in the world of one unit as authors count: a canvas unit under a Stage
};

// Copies of one mesh, drawn in one call. The spans are copied.
struct Draw {
    Mesh* mesh = nullptr;
    const Material* material = nullptr;  // "Lit" when null
    std::span<const Instance> instances;
    Sprite* sprite = nullptr;         // in place of the material's
    std::span<const Mat4> partPoses;  // in the mesh's space, one for each of its parts
    float blendShape = 0;             // 0 to 1
    // Is not sorted by distance, but goes after what is, beside the draws that it can join.
    bool inAnyOrder = false;
    // The mesh is made afresh for this draw alone, so that its triangles may be drawn in one mesh with those of the
    // draws beside it of the same look.
    bool mayMerge = false;
    // Its vertices are points of the screen, which its shader places there itself.
    bool isOnScreen = false;
};

// What the renderers want drawn for one view. Opaque draws go first, and the rest by sorting order, then far to near.
class DrawList {
public:
    struct Item {
        Mesh* mesh;
        const Material* material;
        const Renderer* renderer;
        Sprite* sprite;
        size_t firstInstance, instanceCount;
        size_t firstPose, poseCount;
        float blendShape;
        Blend blend;
        int sortingOrder;
        float distance;
        bool inAnyOrder;
        bool castsShadows;
        bool mayMerge;
        bool usesOwnProperties;  // the renderer's; those that only tint are folded into the instances' colours
        bool isMerged;           // its mesh is one of the list's own, which holds the triangles of several
        bool isOnScreen;

        Vec4 Property(std::string_view name) const;
    };

    // Empties the list.
    void Begin(const View& newView);
    const View& GetView() const { return view; }

    // The renderer gives its properties, its sorting order and whether it casts shadows.
    void Add(const Renderer* renderer, const Draw& draw);
    // Orders the draws, and joins those that differ only in their instances, and neighbours that may merge.
    void Finish();

    std::span<const Item> Items() const { return items; }
    // Where on the screen the finished list may draw, in clip space, from -1 to 1: all of it where that cannot be
    // told, and nothing when the list is empty.
    Rect ClipArea() const { return clipArea; }
    std::span<const Instance> InstancesOf(const Item& item) const;
    std::span<const Mat4> PosesOf(const Item& item) const;

private:
    Mesh& NextMergedMesh();

    View view;
    std::vector<Item> items;
    std::vector<Instance> instances;
    std::vector<Instance> sortedInstances;
    std::vector<Mat4> poses;
    std::vector<std::unique_ptr<Mesh>> merged;  // reused from list to list
    size_t mergedUsed = 0;
    Rect clipArea;
};

}  // namespace Engine
