#pragma once

#include "Hollowpine/Core/EnhancedBehaviour.h"

namespace Game {

class VoxelDisplay;

// One cell of the world's grid, reused for every world. Its object stands at the cell's lowest corner and stays active;
// its child `view` is what is shown, hidden and scaled. It plays one animation at a time.
class BaseVoxel : public Hollowpine::EnhancedBehaviour {
public:
    Base::Vec3 Center() const { return Position() + Base::Vec3(0.5f); }
    // The outward normal of the face nearest to `point`. From the centre itself, the face that looks away from the
    // world's middle.
    Base::Vec3 FaceNormalToward(Base::Vec3 point) const;
    bool IsVisible() const { return isVisible; }
    bool IsAnimating() const { return animation.IsRunning(); }

    // The cell; y is the layer.
    Base::Vec3Int WorldPos() const { return worldPos; }
    void SetWorldPosition(int x, int y, int z) { worldPos = {x, y, z}; }
    int CacheIndex() const { return cacheIndex; }
    void SetCacheIndex(int index) { cacheIndex = index; }

    virtual void InitVoxel() { Show(); }
    virtual void Show();
    virtual void Hide();
    // A hidden or dying block ignores it. In a world that is switched off, the block dies without its animation.
    void Death();
    // Skips the rest of a death under way, so that its event is not lost.
    void FinishDeath();
    virtual void Respawn();

    Engine::SceneObject& View() const { return *view; }
    virtual Base::Ref<VoxelDisplay> GetVoxelDisplay() const { return {}; }
    Base::Color TintColor() const { return tintColor; }
    void SetTintColor(Base::Color color) { tintColor = color; }
    // The flash. Black is none.
    Base::Color AdditiveColor() const { return additiveColor; }
    void SetAdditiveColor(Base::Color color) { additiveColor = color; }

protected:
    virtual Engine::Routine RespawnAnim();
    virtual void OnDeathStarted() {}
    virtual void InvokeDeathEvent() {}

    // Replaces the running animation.
    void Play(Engine::Routine routine);
    void StopAnimation();
    // The curves are those of VoxelParameters, which outlive every routine.
    Engine::Routine Animate(const Base::Curve* size, const Base::Curve* flash, Base::Color flashColor);

    Engine::Ref<Engine::SceneObject> view;
    float scale = 1;

private:
    Engine::Routine DeathAnim();

    Base::Vec3Int worldPos{0};
    int cacheIndex = 0;
    Base::Color tintColor = Base::kWhite;
    Base::Color additiveColor = Base::kBlack;
    Engine::RoutineHandle animation;
    bool isVisible = false;
    bool isDying = false;

    DESCRIBE(BaseVoxel, EnhancedBehaviour, view, scale)
};

}  // namespace Game
