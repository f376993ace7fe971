/*
 * Builds and edits triangle lists in the processor's memory and sends them to the GPU when they
 * are next drawn. Each edit that changes points or triangles clears `isUploaded`, and Draw uploads
 * both lists whole if it finds the flag cleared, so a run of edits costs one upload. The edits
 * that add or move points also keep `bounds` around them. New editing code has to do both.
 */
#include "Engine/Rendering/Mesh.h"

#include "Base/Errors.h"

#include <limits>
#include <unordered_map>

namespace Engine {

namespace {

// The locations are those of assets/shaders/Mesh.inc.
VertexLayout LayoutOfVertices() {
    using Vertex = Mesh::Vertex;
    // The last attribute reads two floats from `paletteIndex` on, so `partIndex` has to stay right
    // behind it.
    return {sizeof(Vertex),
            {{0, 3, offsetof(Vertex, position)},
             {1, 3, offsetof(Vertex, normal)},
             {2, 2, offsetof(Vertex, uv)},
             {3, 4, offsetof(Vertex, color)},
             {4, 3, offsetof(Vertex, morph)},
             {5, 2, offsetof(Vertex, paletteIndex)}}};
}

// Cuts an Instance into Vec4s, one for each location: the matrix takes 6 to 9, the colour 10 and
// the data 11 to 13. Its fields must therefore stay whole Vec4s without gaps.
VertexLayout LayoutOfInstances() {
    constexpr int kFirstLocation = 6;
    VertexLayout layout{sizeof(Instance)};
    for (size_t index = 0; index < sizeof(Instance) / sizeof(Vec4); ++index)
        layout.attributes.push_back({kFirstLocation + static_cast<int>(index), 4, index * sizeof(Vec4)});
    return layout;
}

}  // namespace

Mesh::Mesh() : buffers(LayoutOfVertices(), LayoutOfInstances()) {}

// The palette, parts and grain stay.
void Mesh::Clear() {
    vertices.clear();
    indices.clear();
    bounds = {};
    isUploaded = false;
}

// The contents do not change, so what was uploaded stays valid.
void Mesh::Trim() {
    vertices.shrink_to_fit();
    indices.shrink_to_fit();
}

// Gives each distinct point the next free place in order of first appearance, then sends the
// indices through that table. Points A B C A C D get the places 0 1 2 0 2 3, so four points remain
// and the indices 0 to 5 become 0 1 2 0 2 3. The bounds hold as they are, for no position is lost.
void Mesh::Weld() {
    // Compared as bytes: a vertex has no padding, and two points that differ only in the sign of a zero stay two.
    static_assert(sizeof(Vertex) == 17 * sizeof(float));
    const auto bytesOf = [&](uint32_t index) {
        return std::string_view(reinterpret_cast<const char*>(&vertices[index]), sizeof(Vertex));
    };
    std::unordered_map<std::string_view, uint32_t> kept;
    kept.reserve(vertices.size());
    std::vector<uint32_t> placeOf(vertices.size());
    uint32_t count = 0;
    for (uint32_t index = 0; index < vertices.size(); ++index) {
        const auto [found, isNew] = kept.try_emplace(bytesOf(index), count);
        placeOf[index] = found->second;
        if (isNew)
            ++count;
    }
    // Nothing was merged, so the mesh need not be uploaded again.
    if (count == vertices.size())
        return;
    // The keys look at the points as they were: the points move into place once every key has been read.
    std::vector<Vertex> welded(count);
    for (uint32_t index = 0; index < vertices.size(); ++index)
        welded[placeOf[index]] = vertices[index];
    vertices = std::move(welded);
    for (uint32_t& index : indices)
        index = placeOf[index];
    isUploaded = false;
}

void Mesh::AddQuad(const std::array<Vertex, 4>& corners) {
    const auto first = static_cast<uint32_t>(vertices.size());
    // The box starts at a real corner, so that the one from before has no part in it.
    if (first == 0)
        bounds = {corners[0].position, corners[0].position};
    for (const Vertex& corner : corners) {
        vertices.push_back(corner);
        bounds.Encapsulate(corner.position);
    }
    // Two triangles share the diagonal from corner 0 to corner 2. For a second quad, `first` is 4
    // and the indices are 4 5 6 4 6 7.
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3})
        indices.push_back(first + corner);
    isUploaded = false;
}

// The count alone decides whether the triangles survive. After a Weld that merged points, passing
// the earlier number of positions drops them.
void Mesh::SetVertices(std::span<const Vec3> positions) {
    const bool isSameCount = positions.size() == vertices.size();
    if (!isSameCount) {
        vertices.assign(positions.size(), Vertex{.normal = -Base::kForward});
        // Triangles of the old points would reach past the new ones.
        indices.clear();
    }
    bounds = positions.empty() ? Base::Bounds{} : Base::Bounds{positions[0], positions[0]};
    for (size_t index = 0; index < positions.size(); ++index) {
        vertices[index].position = positions[index];
        bounds.Encapsulate(positions[index]);
    }
    isUploaded = false;
}

// Everything is checked before the list is replaced, so a throw leaves the old triangles in place.
// An empty span removes them all.
void Mesh::SetTriangles(std::span<const int> triangles) {
    if (triangles.size() % 3 != 0)
        throw Base::RangeError("{} indices make no whole number of triangles.", triangles.size());
    for (const int index : triangles) {
        if (index < 0 || index >= std::ssize(vertices))
            throw Base::RangeError("The index {} is outside the mesh's {} points.", index, vertices.size());
    }
    indices.assign(triangles.begin(), triangles.end());
    isUploaded = false;
}

namespace {

// Called before the first write, so a wrong count changes nothing.
void CheckOnePerPoint(size_t count, size_t points, std::string_view what) {
    if (count != points)
        throw Base::RangeError("{} {} for a mesh of {} points.", count, what, points);
}

}  // namespace

void Mesh::SetUv(std::span<const Vec2> uv) {
    CheckOnePerPoint(uv.size(), vertices.size(), "texture coordinates");
    for (size_t index = 0; index < uv.size(); ++index)
        vertices[index].uv = uv[index];
    isUploaded = false;
}

void Mesh::SetColors(std::span<const Base::Color32> colors) {
    CheckOnePerPoint(colors.size(), vertices.size(), "colours");
    for (size_t index = 0; index < colors.size(); ++index)
        vertices[index].color = colors[index].ToColor();
    isUploaded = false;
}

// Copies a point when the first kept triangle uses it, and leaves out those that none uses.
// `placeOf` leads from an old index to the new one: if the triangles 4 5 6 and 4 6 7 are kept,
// they become 0 1 2 and 0 2 3. The bounds cover the copied points alone, and the source is not
// touched.
std::unique_ptr<Mesh> Mesh::Only(Base::FunctionRef<bool(const std::array<Vertex, 3>&)> keeps) const {
    auto picked = std::make_unique<Mesh>();
    picked->palette = palette;
    picked->parts = parts;
    picked->grain = grain;
    constexpr uint32_t kNotTaken = std::numeric_limits<uint32_t>::max();
    std::vector<uint32_t> placeOf(vertices.size(), kNotTaken);
    for (size_t first = 0; first < indices.size(); first += 3) {
        const std::array corners{vertices[indices[first]], vertices[indices[first + 1]], vertices[indices[first + 2]]};
        if (!keeps(corners))
            continue;
        for (size_t corner = 0; corner < 3; ++corner) {
            uint32_t& place = placeOf[indices[first + corner]];
            if (place == kNotTaken) {
                place = static_cast<uint32_t>(picked->vertices.size());
                const Vec3& position = corners[corner].position;
                if (picked->vertices.empty())
                    picked->bounds = {position, position};
                picked->bounds.Encapsulate(position);
                picked->vertices.push_back(corners[corner]);
            }
            picked->indices.push_back(place);
        }
    }
    picked->Trim();
    return picked;
}

// `other` must be a different mesh, since the loop lengthens this one's list while it walks the
// other's. The palette, parts and grain of `other` are not taken over.
void Mesh::Append(const Mesh& other, const Instance& instance) {
    const auto first = static_cast<uint32_t>(vertices.size());
    // Without the matrix's translation, for a normal is a direction and must not move with the
    // place.
    const glm::mat3 turn(instance.matrix);
    for (Vertex vertex : other.vertices) {
        vertex.position = Vec3(instance.matrix * Vec4(vertex.position, 1));
        vertex.normal = turn * vertex.normal;
        vertex.color = vertex.color * instance.color;
        if (vertices.empty())
            bounds = {vertex.position, vertex.position};
        bounds.Encapsulate(vertex.position);
        vertices.push_back(vertex);
    }
    for (const uint32_t index : other.indices)
        indices.push_back(first + index);
    isUploaded = false;
}

void Mesh::Draw(std::span<const Instance> instances) {
    if (!isUploaded)
        buffers.Upload(std::as_bytes(std::span(vertices)), indices);
    isUploaded = true;
    // The instances are handed over at every call, so they may differ from draw to draw without a
    // new upload of the mesh.
    buffers.DrawInstances(indices.size(), std::as_bytes(instances));
}

}  // namespace Engine
