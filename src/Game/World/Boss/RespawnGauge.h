#pragma once

#include "Base/BigInteger.h"
#include "Base/Event.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/World/AttackHit.h"

namespace Game {

class TerrainVoxel;
class WorldManager;

// The bar that fights a boss's regrowth. Dying blocks drain it and it refills by itself; emptying it stuns the boss,
// and the bar then counts the stun down.
class RespawnGauge : public Engine::Behaviour {
public:
    static inline Base::Event<> onStunStarted;
    static inline Base::Event<> onStunEnded;  // not for a stun that is cut short
    static inline Base::Event<> onHit;        // drained, but not emptied

    float FillAmount() const { return fillAmount; }
    bool IsVisible() const { return visible; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnGameLoaded();
    void OnWorldDisplayed(const WorldManager& world);
    void OnTerrainVoxelDeath(const TerrainVoxel& voxel, AttackHit::Origin origin);

    void Show();
    void Hide();
    void StartRegen();
    void StopRegen();
    void CancelHitAnim();
    void CancelStunTimer();
    Engine::Routine CoRegen();
    Engine::Routine CoHitAnim();
    Engine::Routine CoStunTimer();

    void SetStun(bool value);
    void RefreshFill();
    void RefreshHealVFX();
    static bool AnyOverlayVisible();

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::RectTransform> fillRectTransform;
    Engine::Ref<Engine::RectTransform> fillHitRectTransform;  // behind the fill, and trailing it
    Engine::Ref<Engine::RectTransform> fillRectMinX;
    Engine::Ref<Engine::RectTransform> fillRectMaxX;
    Engine::Ref<Engine::Image> fill;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Label> timer;
    Engine::Ref<Engine::ParticleSystem> healVFX;
    float maxHealVFXRate = 8;
    Base::Color fillColor = Base::kWhite;
    Base::Color hitColor{1, 0.92f, 0.016f, 1};

    float fillAmount = 1;
    bool stun = false;
    bool visible = false;
    Base::BigInteger maxHP;
    Base::BigInteger HP;
    Base::BigInteger regenPerSeconds;
    Engine::RoutineHandle hitAnim;
    Engine::RoutineHandle stunTimer;
    Engine::RoutineHandle regen;

    DESCRIBE(RespawnGauge, Engine::Behaviour, canvasGroup, fillRectTransform, fillHitRectTransform, fillRectMinX,
             fillRectMaxX, fill, icon, timer, healVFX, maxHealVFXRate, fillColor, hitColor, FillAmount, IsVisible)
};

}  // namespace Game
