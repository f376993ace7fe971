#pragma once

#include "Hollowpine/Touch/TouchManager.h"

namespace Game {

// The fingers that the world feels. Its zones are off while something covers the world.
class TouchManager_Orbix : public Hollowpine::TouchManager {
public:
    static Base::Ref<TouchManager_Orbix> Instance();

    bool TouchEnabled() const;
    void CheckSetTouchZones();

    // These give null for none.
    const Hollowpine::TouchInfo* GetTouchInfo(int index) const;
    const Hollowpine::TouchInfo* GetFirstTouchStartedInZone(int touchZoneIndex) const;
    bool TouchStartedInZone(int touchIndex, int touchZoneIndex) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    DESCRIBE(TouchManager_Orbix, Hollowpine::TouchManager)
};

}  // namespace Game
