#include "Game/Popups/PopupManager.h"

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Base/TypeName.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Assets/Template.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/Screen.h"
#include "Engine/Rendering/Atlas.h"
#include "Engine/Rendering/Gpu/Gpu.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Core/GameManager.h"
#include "Game/UI/Overlays.h"

namespace Game {

REGISTER(PopupManager)

void PopupManager::OnCreate() {
    Singleton::OnCreate();
    Popup::onPopupClosing.Add(this, &PopupManager::OnPopupClosing);
    Popup::onPopupClosed.Add(this, &PopupManager::OnPopupClosed);
    GameManager::onGameLoaded.Add(this, &PopupManager::OnGameLoaded);
    shelf = Engine::SceneObject::Create("PreparedPopups", Owner());
    shelf->SetActive(false);
    shelf->Add<Engine::RectTransform>().SetAnchors({0, 0}, {1, 1});
}

// Every class that a kind of popup names, and that has a template of its own: some kinds are only parts of another.
void PopupManager::OnGameLoaded() {
    std::vector<const Base::Type*> classes;
    for (int index = 0; index <= static_cast<int>(PopupTypeEnum::Popup_Credit); ++index) {
        const std::string name = Base::EnumName(static_cast<PopupTypeEnum>(index));
        const Base::Type* type = Base::Type::Find(name);
        if (type && type->IsA(typeid(Popup)) && Engine::Assets::Find<Engine::Template>(name))
            classes.push_back(type);
    }
    PrepareAhead(std::move(classes));
}

void PopupManager::PrepareAhead(std::vector<const Base::Type*> classes) {
    prepared = std::move(classes);
    nothingToBeginAt.reset();
}

void PopupManager::Update() {
    DequeueSlot();
    if (!PrepareNext())
        RenderNextAhead();
}

Engine::Ref<Popup> PopupManager::FindPrepared(const std::type_info& type) const {
    if (!shelf)
        return {};
    for (Engine::SceneObject* object : shelf->Children()) {
        const auto popup = object->Get<Popup>();
        if (const Popup* each = popup.Get(); each && typeid(*each) == type && !object->IsDestroyed())
            return popup;
    }
    return {};
}

// For a few milliseconds of each idle frame, a part at least: building a popup's tree from its template and the first
// call of its BuildAhead are one, each later call another. A popup is begun only at the start of a frame, since its
// tree alone may take longer than the share (statistics', 8 ms). Nothing while a popup is opening, so that its show
// runs smoothly. Says whether it built anything, or a popup is opening.
bool PopupManager::PrepareNext() {
    if (!shelf || std::ranges::any_of(_popups, [](const auto& popup) { return popup && popup->IsOpening(); }))
        return true;
    const auto start = std::chrono::steady_clock::now();
    const auto isBuilding = [this] { return buildingAhead && !buildingAhead->Owner().IsDestroyed(); };
    if (isBuilding()) {
        BuildAheadPart();
    } else if (nothingToBeginAt == Owner().StructureVersion() || !BeginNextAhead()) {
        // Only a popup that opens, closes or leaves the shelf can make a class wanted again, and each of them changes
        // the structure here: until then an idle frame does not search the classes against the shelf again.
        nothingToBeginAt = Owner().StructureVersion();
        return false;
    }
    while (isBuilding() && std::chrono::steady_clock::now() - start < kBuildAheadPerFrame)
        BuildAheadPart();
    return true;
}

// A class whose popup is open waits until that one has closed. Says whether there was one to begin.
bool PopupManager::BeginNextAhead() {
    const auto next = std::ranges::find_if(
        prepared, [this](const Base::Type* each) { return !FindPrepared(*each->id) && !Find(*each->id); });
    if (next == prepared.end())
        return false;
    const Base::Type& popupClass = **next;
    // A template that fails here fails again at its opening, which reports it; it is not tried every frame, nor does
    // it keep the classes after it from being built.
    const auto place = next - prepared.begin();
    prepared.erase(next);
    const auto& source = Engine::Assets::Load<Engine::Template>(Base::ShortTypeName(*popupClass.id));
    // The plan is not kept between builds (it is about as large as the tree), and a large one takes about as long to
    // make (statistics', 8 ms): when it took more than half the frame's share, the tree waits for the next frame, and
    // the class keeps its place.
    if (!source.IsPlanned() && plannedAhead != &popupClass) {
        const auto start = std::chrono::steady_clock::now();
        plannedAhead = &popupClass;
        source.Prepare();
        if (std::chrono::steady_clock::now() - start > kBuildAheadPerFrame / 2) {
            prepared.insert(prepared.begin() + place, &popupClass);
            return true;
        }
    }
    plannedAhead = nullptr;
    Engine::SceneObject& built = source.InstantiateOnce(shelf);
    buildingAhead = built.Get<Popup>();
    if (!buildingAhead) {
        built.DestroyImmediately();
        throw Base::InvalidOperationError("The template {} is not a popup.", Base::ShortTypeName(*popupClass.id));
    }
    prepared.push_back(&popupClass);
    BuildAheadPart();
    return true;
}

// Says whether parts are left. One whose part fails is destroyed, and its class is not built ahead again.
bool PopupManager::BuildAheadPart() {
    try {
        if (buildingAhead->BuildAhead())
            return true;
    } catch (...) {
        const Popup& failed = *buildingAhead;
        const std::type_info& type = typeid(failed);
        std::erase_if(prepared, [&type](const Base::Type* each) { return *each->id == type; });
        nothingToBeginAt.reset();
        buildingAhead->Owner().DestroyImmediately();
        buildingAhead = {};
        throw;
    }
    buildingAhead = {};
    return false;
}

bool PopupManager::IsPrepared(const std::type_info& type) const {
    const auto popup = FindPrepared(type);
    return popup && popup != buildingAhead;
}

// Rendering is what a first frame pays for most: portraits, and pictures at a size not drawn before. Without a graphics
// context nothing is drawn, and nothing needs to be ready. An idle frame renders one picture, and begins more until its
// share of time is spent: all are ready within the first seconds, and a frame runs past its share by one picture at the
// most.
//
// The pictures wait beside the atlas until they are shown: in it, they took room that play needed later, and the atlas
// grew a page (12 MB). Those that had been shown already are rendered again once the atlas has been emptied, and all
// once the screen has changed size, for the sizes that it then shows (those for the old size give way).
void PopupManager::RenderNextAhead() {
    if (!Engine::Gpu::HasContext())
        return;
    const Base::Vec2Int screen(Engine::Screen::Width(), Engine::Screen::Height());
    const bool isNewAtlas =
        std::exchange(renderedAheadGeneration, Engine::Atlas::Generation()) != Engine::Atlas::Generation();
    if (std::exchange(renderedAheadScreen, screen) != screen || isNewAtlas) {
        renderedAhead.clear();
        failedAhead.clear();
        allRenderedAt.reset();
    }
    // Each popup on the shelf was found done, and none has come or gone since.
    if (allRenderedAt == shelf->StructureVersion())
        return;
    const auto isGone = [](const auto& popup) { return !popup || popup->Owner().IsDestroyed(); };
    std::erase_if(renderedAhead, isGone);
    std::erase_if(failedAhead, isGone);
    const auto start = std::chrono::steady_clock::now();
    const auto isSpent = [&] { return std::chrono::steady_clock::now() - start >= kRenderAheadPerFrame; };
    // By place, the children read afresh after each call: should rendering ahead add to the shelf or take from it, an
    // iterator would point into freed memory, while a place at worst visits a popup twice, to find it done.
    for (size_t place = 0; place < shelf->Children().size(); ++place) {
        const Engine::SceneObject* object = shelf->Children()[place];
        const auto popup = object->Get<Popup>();
        if (!popup || object->IsDestroyed() || std::ranges::find(renderedAhead, popup) != renderedAhead.end() ||
            std::ranges::find(failedAhead, popup) != failedAhead.end())
            continue;
        try {
            while (popup->RenderAhead()) {
                if (isSpent())
                    return;
            }
        } catch (...) {
            // Not tried again in every frame, nor taken for ready.
            failedAhead.push_back(popup);
            throw;
        }
        renderedAhead.push_back(popup);
        // Finding that a popup has nothing left to render walks its tree, which takes time too.
        if (isSpent())
            return;
    }
    allRenderedAt = shelf->StructureVersion();
}

bool PopupManager::IsRenderedAhead(const std::type_info& type) const {
    const auto popup = FindPrepared(type);
    return popup && renderedAheadGeneration == Engine::Atlas::Generation() &&
           renderedAheadScreen == Base::Vec2Int(Engine::Screen::Width(), Engine::Screen::Height()) &&
           std::ranges::find(renderedAhead, popup) != renderedAhead.end();
}

Engine::Ref<Popup> PopupManager::Find(const std::type_info& type) const {
    for (const auto& entry : _popups) {
        if (const Popup& popup = *entry; typeid(popup) == type)
            return entry;
    }
    return {};
}

Popup& PopupManager::Open(const std::type_info& type) {
    Close(type);
    Popup& popup = Get(type);
    // Shown again, it is the newest: the back key reaches it first.
    std::erase(_popups, &popup);
    _popups.emplace_back(popup);
    popup.Owner().SetActive(true);
    popup.ShowPopup(false);
    return popup;
}

Popup& PopupManager::OpenPopup(PopupTypeEnum popupTypeEnum) {
    const std::string name = Base::EnumName(popupTypeEnum);
    const Base::Type* type = Base::Type::Find(name);
    if (!type)
        throw Base::ArgumentError("No popup class is called {}.", name);
    return Open(*type->id);
}

void PopupManager::Close(const std::type_info& type) {
    if (const auto popup = Find(type))
        popup->HidePopup();
}

Popup& PopupManager::Get(const std::type_info& type) {
    const auto popup = Find(type);
    return popup ? *popup : Load(type);
}

Popup& PopupManager::Load(const std::type_info& type) {
    Popup* popup = FindPrepared(type).Get();
    // One opened while it is still being built ahead has the rest built first: its hooks find it whole. Should a part
    // fail, it is gone, and the opening builds one from the template, as every later opening of its class will.
    if (popup && popup == buildingAhead &&
        !Base::Log::Guarded(fmt::format("Building {} ahead", Base::ShortTypeName(type)), [this] {
            while (BuildAheadPart()) {
            }
        }))
        popup = nullptr;
    if (popup) {
        // Under the manager it is active, and its creation and enable hooks run now.
        popup->Owner().SetParent(Owner());
    } else {
        popup = &Engine::Assets::Load<Engine::Template>(Base::ShortTypeName(type)).Instantiate<Popup>(Owner());
    }
    popup->FirstInit();
    std::erase(_popups, Find(type));
    _popups.emplace_back(*popup);
    return *popup;
}

bool PopupManager::IsPopupVisible(PopupTypeEnum popupTypeEnum) const {
    return std::ranges::any_of(_popups, [&](const auto& popup) { return popup->GetPopupTypeEnum() == popupTypeEnum; });
}

void PopupManager::CloseAllPopups() {
    const auto popups = _popups;
    std::for_each(popups.rbegin(), popups.rend(), [](const auto& popup) { popup->HidePopup(); });
}

// The back key belongs to the popup on top, the newest that is not closing: the ones beneath wait their turn, and
// one that refuses the key keeps it from them as well.
void PopupManager::LateUpdate() {
    if (!Engine::Input::WasKeyPressed(Engine::Key::Back))
        return;
    const auto top = std::ranges::find_if(_popups.rbegin(), _popups.rend(), [](const Engine::Ref<Popup>& popup) {
        return popup && !popup->IsDestroyed() && !popup->IsClosing();
    });
    if (top != _popups.rend()) {
        backKeyFrame = Engine::Time::FrameCount();
        (*top)->PressBackKey();
    }
}

bool PopupManager::TookBackKeyThisFrame() const {
    return backKeyFrame == Engine::Time::FrameCount();
}

void PopupManager::OnPopupClosing(Popup& popup) {
    if (VisiblePopupCount() == 1)
        OnLastPopupClosing.Raise(popup);
}

// By instance, since a popup can report its end twice, and a new one of its class may have opened in between.
void PopupManager::OnPopupClosed(Popup& popup) {
    std::erase(_popups, &popup);
    if (_popups.empty())
        OnLastPopupClosed.Raise(popup);
    popup.Owner().Destroy();
}

void PopupManager::ScheduleOpeningSlot(int priority, std::function<void()> callback) {
    const auto place = std::ranges::upper_bound(_slotQueue, priority, std::greater(), &Slot::priority);
    _slotQueue.insert(place, {priority, std::move(callback)});
}

bool PopupManager::HasAlreadyScheduledSlot(int priority) const {
    return std::ranges::count(_slotQueue, priority, &Slot::priority) > 0;
}

// The slot leaves the queue before its callback runs, since that may schedule another.
void PopupManager::DequeueSlot() {
    if (_slotQueue.empty() || !CanDisplayNewPopup())
        return;
    const Slot slot = std::move(_slotQueue.front());
    _slotQueue.erase(_slotQueue.begin());
    if (slot.callback)
        slot.callback();
}

bool PopupManager::CanDisplayNewPopup() const {
    return !Overlays::AnyVisible();
}

}  // namespace Game
