/*
 * Checks what the renderers submit for drawing, not pixels: the drawing tests change blocks of a
 * running world, have a renderer submit into a fresh DrawList, and count or locate the items that
 * come out. The fixture reaches blocks by their offset from the world's middle. Draws are gathered
 * anew at every reading, so a test can alternate changes and readings without running frames in
 * between. The remaining tests look at the gemstone meshes, the gilding burst, the sun's shadows
 * and the parsing of tile patterns, the last without a game around it.
 */
#include "Base/Errors.h"
#include "Base/Reflection/Enum.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Game/Core/GameTest.h"
#include "Game/Data/Design/GemstonesParametersData.h"
#include "Game/World/Look/GemstoneModelsContainer.h"
#include "Game/World/Look/GemstonesRenderer.h"
#include "Game/World/Look/TerrainRenderer.h"
#include "Game/World/Look/TileAtlas.h"
#include "Game/World/Scenery/Sun.h"
#include "Game/World/Voxels/TerrainVoxel.h"
#include "Game/World/WorldManager.h"

namespace Game {
namespace {

using Engine::Scene::FindFirst;

// In front of the first world, three blocks across.
class WorldLook : public GameTest {
protected:
    // The test bodies use blocks and renderers straight away, so the frames that bring the world
    // up have to run here.
    WorldLook() { RunFrames(90); }

    // Counted from the middle of the world.
    static TerrainVoxel& Block(Base::Vec3Int offset) {
        // Offsets run from -1 to 1 on each axis. The height comes from the boss size, not from
        // this world's own: with a boss size of 6 the middle is {1, 4, 1} and the top layer lies
        // at y = 5.
        return *WorldManager::Instance()->VoxelAt(Base::Vec3Int(1, WorldManager::WorldBossSize() - 2, 1) + offset);
    }

    // The number of blocks in each draw of blocks.
    static std::vector<size_t> BlockDraws() {
        Engine::DrawList list;
        list.Begin({});
        FindFirst<TerrainRenderer>()->Submit(list);
        list.Finish();
        std::vector<size_t> counts;
        for (const auto& item : list.Items()) {
            // Draws of other meshes are left out, so the length of the result is the number of
            // cube draws and its entries are their instance counts.
            if (item.mesh->AssetName() == "Cube")
                counts.push_back(item.instanceCount);
        }
        return counts;
    }

    static size_t DrawsOf(Engine::Renderer& renderer) {
        Engine::DrawList list;
        list.Begin({});
        renderer.Submit(list);
        list.Finish();
        return list.Items().size();
    }
};

TEST_F(WorldLook, TheTerrainIsOneDrawWithoutTheWalledInBlocks) {
    // Of the 27 blocks the middle has a neighbour on all six sides and is left out, which gives
    // 26. A single entry in the vector also proves that one draw holds them.
    EXPECT_EQ(BlockDraws(), std::vector<size_t>{26});
    Block({1, 1, 1}).Hide();
    // The hidden corner touches the middle only diagonally, so the middle stays walled in: 26 - 1
    // = 25.
    EXPECT_EQ(BlockDraws(), std::vector<size_t>{25});
    // The middle shows around a neighbour that shrinks, and through the hole that it leaves.
    Block({1, 0, 0}).View().SetLocalScale(Base::Vec3(0.9f));
    // The shrunken neighbour is still drawn and the middle joins the draw: 25 + 1 = 26.
    EXPECT_EQ(BlockDraws(), std::vector<size_t>{26});
    Block({1, 0, 0}).Hide();
    // The neighbour's own instance goes while the middle's stays, hence 25 and not 24.
    EXPECT_EQ(BlockDraws(), std::vector<size_t>{25});
}

TEST_F(WorldLook, ABlockShowsItsGemstoneUntilItRegrows) {
    TerrainVoxel& block = Block({0, 1, 0});
    // Taken before the block has a gemstone: the crystals' object is there beforehand and is
    // switched on and off, so the same renderer serves for the checks before and after the
    // respawn.
    const auto crystals = block.View().Children().front()->Get<Engine::MeshRenderer>();
    block.SetGemstonesParameters(1);
    EXPECT_EQ(block.GetGemstoneParameter()->gemstoneType, GemstoneType::Ruby);
    EXPECT_EQ(crystals->material->AssetName(), "Ruby");
    EXPECT_TRUE(crystals->Owner().IsActive());

    block.Respawn();
    EXPECT_FALSE(block.IsGemstoneBlock());
    EXPECT_FALSE(crystals->Owner().IsActive());

    block.SetGemstonesParameters(5);
    // Index 5 is not taken up, and the block keeps the -1 that stands for no gemstone.
    EXPECT_EQ(block.GemstoneIndex(), -1);
}

// The cells that a block's crystals are drawn towards: the open neighbours', or the block's own for the whole model.
std::vector<Base::Vec3Int> FacesDrawn(TerrainVoxel& block) {
    const auto crystals = block.View().Children().front()->Get<GemstonesRenderer>();
    Engine::DrawList list;
    list.Begin({});
    crystals->Submit(list);
    list.Finish();
    std::vector<Base::Vec3Int> cells;
    for (const auto& item : list.Items()) {
        // The middle of the mesh's bounds tells which face it belongs to, once it is carried
        // through the crystals' own turn and scale into the world.
        const Base::Vec3 middle = crystals->Owner().TransformPoint(item.mesh->Bounds().Center());
        // Only the block's rotation is undone, not the crystals' own, so the result is in the
        // block's axes and can be compared with neighbour offsets even when the crystals are
        // turned on the block.
        const Base::Vec3 away = glm::inverse(block.Owner().Rotation()) * (middle - crystals->Owner().Position());
        // The whole model is centred on the block and so gives a length near 0. The crystals of
        // one face have their middle out along one axis: at 0.6, say, 0.6 * 1.6 = 0.96 rounds to
        // 1. Anything from about 0.32 to 0.93 gives 1 as well, and a sideways drift below 0.31
        // rounds to 0.
        cells.push_back(glm::length(away) < 0.1f ? Base::Vec3Int(0) : Base::Vec3Int(glm::round(away * 1.6f)));
    }
    // The order of the draws is of no interest here, so the cells are sorted by x, then y, then z.
    // Expected lists have to be written in that order.
    std::ranges::sort(cells, {}, [](Base::Vec3Int cell) { return std::tuple(cell.x, cell.y, cell.z); });
    return cells;
}

// They show at the block's open faces alone, as the block does, however they are turned on it.
TEST_F(WorldLook, TheGemstonesOfAFaceThatANeighbourFillsAreNotDrawn) {
    using Cells = std::vector<Base::Vec3Int>;
    TerrainVoxel& middle = Block({0, 0, 0});
    middle.SetGemstonesParameters(1);
    // Six full neighbours leave no open face, so a block with a gemstone submits nothing at all.
    EXPECT_EQ(FacesDrawn(middle), Cells{});
    Block({0, -1, 0}).View().SetLocalScale(Base::Vec3(0.9f));
    EXPECT_EQ(FacesDrawn(middle), (Cells{{0, -1, 0}}));
    // Back at full size the neighbour fills its cell again. This has to come before the next step,
    // or the face below would show up there too.
    Block({0, -1, 0}).View().SetLocalScale(Base::Vec3(1));
    EXPECT_EQ(FacesDrawn(middle), Cells{});
    Block({1, 0, 0}).Hide();
    EXPECT_EQ(FacesDrawn(middle), (Cells{{1, 0, 0}}));
    // A block that shrinks as it is struck shows the whole model.
    middle.View().SetLocalScale(Base::Vec3(0.95f));
    EXPECT_EQ(FacesDrawn(middle), (Cells{{0, 0, 0}}));

    // A corner at the low x, high y and low z end has three open faces. The block hidden above is
    // not next to it, so its other three sides are still filled.
    TerrainVoxel& corner = Block({-1, 1, -1});
    corner.SetGemstonesParameters(1);
    const auto crystals = corner.View().Children().front();
    // The turns are whole quarters, so the model's faces always land on faces of the block. Which
    // part of the model points outwards changes with the turn, but the cells found must not.
    for (const Base::Vec3& turn :
         {Base::Vec3(0), Base::Vec3(90, 0, 0), Base::Vec3(0, 180, 90), Base::Vec3(270, 90, 0)}) {
        crystals->SetLocalEulerAngles(turn);
        EXPECT_EQ(FacesDrawn(corner), (Cells{{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}))
            << turn.x << " " << turn.y << " " << turn.z;
    }
}

// The renderer sorts a model's triangles by the faces of its block: each must lie at or beyond one face, within its
// square, so that a neighbour that fills its cell hides the whole of it.
TEST_F(WorldLook, EveryGemstoneModelStandsOutOfOneFaceAtATime) {
    // Half the width of a block, which spans -0.5 to 0.5 around its centre.
    constexpr float kReach = 0.5f;
    constexpr float kTolerance = 1e-4f;
    for (const Base::Enumerator& kind : Base::Enumerators<GemstoneType>()) {
        const auto model = GemstoneModelsContainer::Instance()->GetGemstoneModel(static_cast<GemstoneType>(kind.value));
        ASSERT_TRUE(model.mesh) << kind.name;
        const auto points = model.mesh->Vertices();
        const auto triangles = model.mesh->Triangles();
        // Without triangles the loop below would find no strays and the test would pass for
        // nothing.
        ASSERT_FALSE(triangles.empty()) << kind.name;
        size_t strays = 0;
        for (size_t first = 0; first < triangles.size(); first += 3) {
            // True when all three corners lie at or beyond the same face. Multiplying by side lets
            // one comparison serve both ends of an axis: for a corner at {0.2, -0.62, 0.4}, axis 1
            // and side -1 give 0.62, beyond 0.4999, while 0.4 and 0.2 stay within 0.5001.
            const auto standsOut = [&](int axis, float side) {
                return std::ranges::all_of(triangles.subspan(first, 3), [&](uint32_t corner) {
                    const Base::Vec3 at = points[corner].position;
                    return at[axis] * side > kReach - kTolerance &&
                           std::abs(at[(axis + 1) % 3]) < kReach + kTolerance &&
                           std::abs(at[(axis + 2) % 3]) < kReach + kTolerance;
                });
            };
            bool isOnOneFace = false;
            for (int axis = 0; axis < 3; ++axis)
                isOnOneFace = isOnOneFace || standsOut(axis, 1) || standsOut(axis, -1);
            // A triangle that bends round an edge, with corners on two faces, fits neither and
            // counts as a stray. Counting them gives one failure per gemstone type instead of one
            // per triangle.
            strays += isOnOneFace ? 0 : 1;
        }
        EXPECT_EQ(strays, 0u) << kind.name;
    }
}

TEST_F(WorldLook, GildingBurstsAroundTheWorld) {
    GameManager::Instance()->ActivateINeedARaiseBoost();
    RunFrames(2);
    const auto systems = Engine::Scene::FindAll<Engine::ParticleSystem>();
    // The scene may hold several particle systems, so the burst is picked by its owner's name. The
    // check against end() must come before it is dereferenced.
    const auto burst =
        std::ranges::find(systems, "gildingBurst", [](const auto& each) { return each->Owner().Name(); });
    ASSERT_NE(burst, systems.end());
    EXPECT_TRUE((*burst)->IsPlaying());
    EXPECT_EQ(Block({0, 1, 0}).TerrainMaterial()->AssetName(), "GoldenTerrain");
    // Gilding changes the material but must not split the terrain into more draws.
    EXPECT_EQ(BlockDraws().size(), 1U);
}

TEST_F(WorldLook, OnlyTheLowestQualityHasNoShadows) {
    const auto light = FindFirst<Sun>()->Owner().Get<Engine::Light>();
    // The light is read with no frame in between, so a change of quality has to reach it at once.
    GameManager::SetQuality(0);
    EXPECT_EQ(light->shadows, Engine::Light::Shadows::None);
    GameManager::SetQuality(1);
    EXPECT_EQ(light->shadows, Engine::Light::Shadows::Soft);
    GameManager::SetQuality(2);
}

TEST(TilePattern, IsASquareOfKnownSigns) {
    const auto pattern = TilePattern::Parse("04\naC\n");
    // Rows run down from the first line and columns from the left. {0.6, 0.1} falls in the right
    // half of the first row, on the 4, and {0.1, 0.6} in the left half of the second, on the a.
    EXPECT_EQ(pattern->At({0.6f, 0.1f}).tone, 4);
    EXPECT_EQ(pattern->At({0.1f, 0.6f}).ink, 1);
    EXPECT_EQ(pattern->InkCount(), 3);
    // In turn: no text, rows of unequal length, three columns by two rows, and a true square with
    // the unknown sign 5.
    for (const char* text : {"", "00\n0", "000\n000", "05\n00"})
        EXPECT_THROW(TilePattern::Parse(text), Base::FormatError) << text;
}

}  // namespace
}  // namespace Game
