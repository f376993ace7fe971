/*
 * Reads a .voxels file line by line into a VoxelModel, and registers the loader that makes a mesh
 * of it. The first word of a line picks a command, which takes its own words from the same queue;
 * words left over are an error. The commands share the state of one Reader, so their order
 * matters: a colour must be defined before a line fills or paints with it, and regions go to the
 * part begun last. A used file runs through the same Reader, and what it sets stays set
 * afterwards.
 */
#include "Engine/Rendering/Models/VoxelModel.h"

#include "Base/Errors.h"
#include "Base/Files.h"
#include "Base/FunctionRef.h"
#include "Base/Parse.h"
#include "Base/Text.h"
#include "Engine/Assets/Assets.h"

namespace Engine {

namespace {

using Base::FormatError;
using Base::Vec3Int;
using Cell = VoxelModel::Cell;
using Voxels = std::map<Cell, int>;

// Holds for the sides of a region too, so that its volume is at most 256 cubed, 16,777,216, which
// fits an int.
constexpr int kMaxCoordinate = 256;
constexpr int kMaxNesting = 8;

// The words of one line, taken from left to right.
class Words {
public:
    explicit Words(std::string_view line) : words(Base::SplitWords(line)) {}

    bool IsDone() const { return next == words.size(); }

    // The reference stays good as long as this object, as the words are not changed after they are
    // split. Run relies on that: it holds the command while further words are taken.
    const std::string& Take() {
        if (IsDone())
            throw FormatError("The line ends too soon.");
        return words[next++];
    }

    // Moves on only at a match, so that an optional word can be tried and otherwise left for
    // whoever takes the next.
    bool TakeIf(std::string_view word) {
        const bool isThere = !IsDone() && words[next] == word;
        next += isThere;
        return isThere;
    }

    float TakeFloat() { return Base::ParseFloat(Take()); }

    Vec3Int TakeCell() {
        // Braces evaluate their elements from left to right, which keeps x, y and z in the order
        // of the line. Arguments in parentheses would not promise that.
        const Vec3Int cell{Base::ParseInt(Take()), Base::ParseInt(Take()), Base::ParseInt(Take())};
        if (glm::clamp(cell, -kMaxCoordinate, kMaxCoordinate) != cell)
            throw FormatError("A coordinate is beyond {}.", kMaxCoordinate);
        return cell;
    }

private:
    std::vector<std::string> words;
    size_t next = 0;
};

class Reader {
public:
    void ReadFile(const std::filesystem::path& file) {
        int number = 0;
        for (const std::string& line : Base::Split(Base::Files::Read(file), '\n')) {
            ++number;
            try {
                ReadLine(line);
            } catch (const Base::Error& error) {
                // An error in a used file passes through here once for each file around it, so
                // that the message leads from the outermost line to the innermost.
                throw FormatError("{}:{}: {}", file.filename().string(), number, error.what());
            }
        }
    }

    VoxelModel model;

private:
    enum class Outline { Box, Ball };

    void ReadLine(std::string_view line) {
        Words words(line);
        // A # starts a comment only at the front of a line. Further along it is a word like the
        // others.
        if (words.IsDone() || Base::TrimStart(line).starts_with('#'))
            return;
        Run(words.Take(), words);
        if (!words.IsDone())
            throw FormatError("Did not expect \"{}\".", words.Take());
    }

    // Mirroring is on only after the word "on". A bare "mirror" switches it off, and a word other
    // than the two is left for ReadLine to reject.
    void Run(const std::string& command, Words& words) {
        if (command == "scale")
            model.scale = words.TakeFloat();
        else if (command == "grain")
            model.grain = words.TakeFloat();
        else if (command == "burst")
            ReadBurst(words);
        else if (command == "color")
            DefineColor(words);
        else if (command == "mirror")
            isMirrored = !words.TakeIf("off") && words.TakeIf("on");
        else if (command == "part")
            BeginPart(words);
        else if (command == "use")
            Use(words.Take());
        else if (command == "box" || command == "ball")
            Fill(words, command == "box" ? Outline::Box : Outline::Ball);
        else if (command == "paint")
            Paint(words);
        else if (command == "cut")
            ForEachCell(words, Outline::Box, [](Voxels& voxels, Cell cell) { voxels.erase(cell); });
        else
            throw FormatError("There is no command \"{}\".", command);
    }

    void ReadBurst(Words& words) {
        model.burst = words.TakeFloat();
        if (words.IsDone())
            return;
        model.burstChunk = Base::ParseInt(words.Take());
        // The mesher divides coordinates by this number, so it must not be zero.
        if (model.burstChunk < 1)
            throw FormatError("A burst's chunks are at least one voxel a side.");
    }

    // A name that comes again changes its colour, which lets a file recolour one that it uses.
    void DefineColor(Words& words) {
        const Mesh::PaletteEntry entry{words.Take(), Color::Parse(words.Take()),
                                       words.TakeIf("glow") ? words.TakeFloat() : 0};
        // Replaced in place, the entry keeps its index, so voxels that were filled with it earlier
        // change colour as well.
        const auto known = std::ranges::find(model.palette, entry.name, &Mesh::PaletteEntry::name);
        if (known != model.palette.end())
            *known = entry;
        else if (model.palette.size() < Mesh::kMaxColors)
            model.palette.push_back(entry);
        else
            throw FormatError("A model has at most {} colours.", Mesh::kMaxColors);
    }

    int TakeColor(Words& words) const {
        const std::string& name = words.Take();
        const auto found = std::ranges::find(model.palette, name, &Mesh::PaletteEntry::name);
        if (found == model.palette.end())
            throw FormatError("There is no colour \"{}\".", name);
        return static_cast<int>(found - model.palette.begin());
    }

    void BeginPart(Words& words) {
        const std::string& name = words.Take();
        const Vec3 pivot{words.TakeFloat(), words.TakeFloat(), words.TakeFloat()};
        part = PartCalled(name, pivot);
        // The mirrored part gets its pivot on the other side of x = 0: (3, 5, 0) becomes (-3, 5,
        // 0). Where both indices are equal there is no second part.
        reflection = words.TakeIf("mirror") ? PartCalled(words.Take(), pivot * Vec3(-1, 1, 1)) : part;
    }

    // Returns an index, not a reference, because adding a part can move the others in memory. A
    // name that comes again keeps its voxels and takes the new pivot.
    size_t PartCalled(const std::string& name, Vec3 pivot) {
        const size_t index = std::ranges::find(model.parts, name, &VoxelModel::Part::name) - model.parts.begin();
        // A name that is not found gives the number of parts, so this is reached only by a new
        // name when the list is full.
        if (index == Mesh::kMaxParts)
            throw FormatError("A model has at most {} parts beside its body.", Mesh::kMaxParts - 1);
        if (index == model.parts.size())
            model.parts.push_back({name});
        model.parts[index].pivot = pivot;
        return index;
    }

    void Use(const std::string& name) {
        const std::vector<std::filesystem::path> files = Assets::Files("models", ".voxels");
        const auto found = std::ranges::find_if(files, [&](const auto& file) { return file.stem() == name; });
        if (found == files.end())
            throw FormatError("There is no model \"{}\".", name);
        // Counts the files that are open inside each other, not all that are used: the ninth level
        // fails, be it a circle or merely a long chain.
        if (++nesting > kMaxNesting)
            throw FormatError("The models use each other in a circle.");
        ReadFile(*found);
        --nesting;
    }

    void Fill(Words& words, Outline outline) {
        const int color = TakeColor(words);
        ForEachCell(words, outline, [&](Voxels& voxels, Cell cell) { voxels[cell] = color; });
    }

    void Paint(Words& words) {
        const int color = TakeColor(words);
        ForEachCell(words, Outline::Box, [&](Voxels& voxels, Cell cell) {
            // Paint recolours what is there and adds no voxels, unlike Fill.
            if (const auto found = voxels.find(cell); found != voxels.end())
                found->second = color;
        });
    }

    void ForEachCell(Words& words, Outline outline, Base::FunctionRef<void(Voxels&, Cell)> action) {
        const Vec3Int corner = words.TakeCell();
        const Vec3Int size = words.TakeCell();
        if (std::min({size.x, size.y, size.z}) < 1)
            throw FormatError("A region is at least one voxel across.");

        for (int index = 0; index < size.x * size.y * size.z; ++index) {
            // x runs fastest, then y, then z: in a region of 2 by 3 by 4, index 7 is the offset
            // (1, 0, 1).
            const Vec3Int offset(index % size.x, index / size.x % size.y, index / (size.x * size.y));
            // Tests the voxel's middle in a region scaled to one unit a side, so uneven sizes give
            // an ellipsoid. In a ball of 3 a side the corners lie 0.577 out and are dropped, while
            // the edges at 0.471 stay.
            if (outline == Outline::Ball && glm::length((Vec3(offset) + 0.5f) / Vec3(size) - 0.5f) > 0.5f)
                continue;
            const Vec3Int at = corner + offset;
            action(model.parts[part].voxels, {at.x, at.y, at.z});
            // Voxel x spans x to x + 1, so its mirror image starts at -1 - x: 0 and -1 swap
            // places. A part with a reflection of its own is mirrored even while the switch is
            // off.
            if (isMirrored || reflection != part)
                action(model.parts[reflection].voxels, {-1 - at.x, at.y, at.z});
        }
    }

    size_t part = 0;
    size_t reflection = 0;  // the part that takes the mirror image
    bool isMirrored = false;
    int nesting = 0;
};

std::unique_ptr<Mesh> LoadVoxelMesh(const std::filesystem::path& file) {
    return VoxelModel::Read(file).ToMesh();
}

}  // namespace

REGISTER_ASSET(Mesh, "models", ".voxels", LoadVoxelMesh)

VoxelModel VoxelModel::Read(const std::filesystem::path& file) {
    Reader reader;
    reader.ReadFile(file);
    // A member of a local is not moved by itself on return; without the move all voxels would be
    // copied.
    return std::move(reader.model);
}

}  // namespace Engine
