#pragma once

#include "Base/TimeSpan.h"
#include "Game/Shop/TimeLimitedOffers.h"
#include "Game/Shop/VIPPackParams.h"
#include "QZR/Core/Singleton.h"

namespace Game {

// The VIP bundle: the perks the player lacks, sold together while the backend runs the offer "VIPPack". A player who
// starts the game while it runs has the bundle unlocked for good; it is for sale while at least two perks are
// missing, and the event's shop makes it the discounted one.
class VIPPackSystem : public QZR::Singleton<VIPPackSystem> {
public:
    static constexpr std::string_view kOfferName = "VIPPack";

    static inline Base::Event<> onVIPPackLockStateChanged;
    // A frame after what changed it, once for all that changed in a frame.
    static inline Base::Event<> onVIPPackAvailabilityChanged;

    bool VIPPackIsUnlocked() const;
    void UnlockVIPPack();
    void LockVIPPack();
    VIPPackParams GetVIPPackParameters() const;
    // Null when none runs.
    TimeLimitedOfferPtr GetVIPPackOffer() const;
    bool VIPPackOfferIsActive() const;
    bool VIPPackIsAvailable() const;
    Base::TimeSpan GetRemainingTime() const;
    // Opens nothing when no bundle fits.
    void OpenVIPPackPopup(bool useCloseButtonDelay) const;
    void ScheduleVIPPackAvailabilityChanged();
    void TriggerVIPPackLockStateChanged();
    void TriggerVIPPackAvailabilityChanged();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnShopTimeLimitedOffersUpdated();
    Engine::Routine ExecuteNextFrame(void (VIPPackSystem::*callback)());
    void SetUnlocked(bool unlocked);

    Engine::RoutineHandle availabilityChanged;

    DESCRIBE(VIPPackSystem, QZR::Singleton<VIPPackSystem>, VIPPackIsUnlocked, VIPPackIsAvailable, VIPPackOfferIsActive)
};

}  // namespace Game
