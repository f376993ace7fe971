#pragma once

#include "Game/Popups/Popup.h"
#include "QZR/Core/Singleton.h"

#include <chrono>
#include <optional>

namespace Game {

// Owns the open popups, at most one of a class, each built from the template of its class's name. A popup counts as
// visible from its opening until it has closed, also while it is pushed out.
//
// A popup that the player asked for is opened directly. One that the game wants to show waits in a slot.
//
// Building a popup's tree from its template is the slow part of opening it, so once the game has loaded, the manager
// builds one of each class ahead, for a few milliseconds of each idle frame (a popup that builds much does it in parts,
// Popup::BuildAhead), and keeps it switched off until it is opened. Its hooks have not run then: it is created, enabled
// and given its data at the opening, as one built then would be; one opened before its building has finished has the
// rest built first. A closed popup is destroyed, and the next one of its class is built ahead again, so that every
// opening starts afresh. In the idle frames after that, a few milliseconds of each, the popups built ahead render the
// pictures of their opening (Popup::RenderAhead).
class PopupManager : public QZR::Singleton<PopupManager> {
public:
    Base::Event<Popup&> OnLastPopupClosing;
    Base::Event<Popup&> OnLastPopupClosed;

    // One that is open already is closed first. The caller then hands the popup its data.
    template <class T>
    T& OpenPopup() {
        return static_cast<T&>(Open(typeid(T)));
    }

    // For a caller that has nothing to hand over, and so need not know the class.
    Popup& OpenPopup(PopupTypeEnum popupTypeEnum);

    template <class T>
    void ClosePopup() {
        Close(typeid(T));
    }

    // Loads one, without showing it, when there is none.
    template <class T>
    T& GetPopup() {
        return static_cast<T&>(Get(typeid(T)));
    }

    template <class T>
    T& LoadPopup() {
        return static_cast<T&>(Load(typeid(T)));
    }

    template <class T>
    Engine::Ref<T> GetVisiblePopup() const {
        return static_cast<T*>(Find(typeid(T)).Get());
    }

    template <class T>
    bool IsPopupVisible() const {
        return static_cast<bool>(Find(typeid(T)));
    }

    bool IsPopupVisible(PopupTypeEnum popupTypeEnum) const;
    bool AnyPopupVisible() const { return !_popups.empty(); }
    int VisiblePopupCount() const { return static_cast<int>(_popups.size()); }
    // A popup had the back key in this frame, so nothing under it should act on that press.
    bool TookBackKeyThisFrame() const;
    // The oldest first.
    std::span<const Engine::Ref<Popup>> OpenPopups() const { return _popups; }
    void CloseAllPopups();

    // The callback runs on the first frame on which nothing else occupies the screen; equal priorities take turns
    // in the order of their coming. It may outlive its maker, so it holds a Ref rather than `this`.
    void ScheduleOpeningSlot(int priority, std::function<void()> callback);
    bool HasAlreadyScheduledSlot(int priority) const;
    void DequeueSlot();
    bool CanDisplayNewPopup() const;

    // The classes to keep one of built ahead, from the next frame on; the game names all of its popups.
    void PrepareAhead(std::vector<const Base::Type*> classes);
    // Built ahead whole and waiting, for none of which a hook has run yet.
    bool IsPrepared(const std::type_info& type) const;
    // Built ahead, and its pictures rendered since the atlas was last emptied and the screen last changed size.
    bool IsRenderedAhead(const std::type_info& type) const;

    // How long an idle frame goes on building popups ahead. Once it is spent no further part is begun, but the first
    // always is.
    static constexpr std::chrono::milliseconds kBuildAheadPerFrame{4};
    // How long an idle frame goes on rendering pictures ahead. Once it is spent no further picture is begun, but the
    // first always is.
    static constexpr std::chrono::milliseconds kRenderAheadPerFrame{4};

private:
    struct Slot {
        int priority;
        std::function<void()> callback;
    };

    void OnCreate() override;
    void Update() override;
    void OnGameLoaded();
    void LateUpdate() override;
    void OnPopupClosing(Popup& popup);
    void OnPopupClosed(Popup& popup);

    Engine::Ref<Popup> Find(const std::type_info& type) const;
    Popup& Open(const std::type_info& type);
    void Close(const std::type_info& type);
    Popup& Get(const std::type_info& type);
    Popup& Load(const std::type_info& type);
    Engine::Ref<Popup> FindPrepared(const std::type_info& type) const;
    bool PrepareNext();
    bool BeginNextAhead();
    bool BuildAheadPart();
    void RenderNextAhead();

    std::vector<Engine::Ref<Popup>> _popups;  // in the order of their showing, the newest last
    std::vector<Slot> _slotQueue;             // highest priority first
    int64_t backKeyFrame = -1;
    std::vector<const Base::Type*> prepared;   // the classes kept built ahead
    Engine::Ref<Engine::SceneObject> shelf;    // switched off: what is built ahead waits here
    Engine::Ref<Popup> buildingAhead;          // on the shelf, with parts left to build
    const Base::Type* plannedAhead = nullptr;  // whose template was planned in an idle frame, to be built in the next
    std::vector<Engine::Ref<Popup>> renderedAhead;
    std::vector<Engine::Ref<Popup>> failedAhead;  // rendering ahead threw: left until the atlas or the screen changes
    std::optional<uint64_t> nothingToBeginAt;     // the structure version here when no class was left to build
    std::optional<uint64_t> allRenderedAt;        // the shelf's structure version when all on it were rendered
    int renderedAheadGeneration = 0;              // of the atlas
    Base::Vec2Int renderedAheadScreen{0};

    DESCRIBE(PopupManager, QZR::Singleton<PopupManager>, AnyPopupVisible, VisiblePopupCount)
};

}  // namespace Game
