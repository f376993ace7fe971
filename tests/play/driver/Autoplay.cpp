#include "Base/Errors.h"
#include "Base/Parse.h"
#include "Base/Text.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Time.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Data/WorldData.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/Popups/Popup.h"
#include "Game/Popups/PopupManager.h"
#include "Game/UI/Pages/BottomBarSlot.h"
#include "Game/UI/Pages/PagesPanel.h"
#include "Game/UI/Tutorial/UIFocusArrow.h"
#include "Game/UI/Upgrades/UIUpgradePanel.h"
#include "Game/World/GiftBox/GiftBox.h"
#include "Game/World/TimeTravel/Greatstone.h"
#include "play/driver/Gestures.h"
#include "play/driver/Sight.h"

#include <algorithm>
#include <vector>

// Plays as a sensible player would, by touch alone: it follows the tutorial's arrows, swipes the world, buys the
// cheapest useful upgrade, takes what the popups hand out, buys runes, and time-travels once the run has stalled and
// the time-travel page shows a gain. What it reads of the game it reads only to decide, as a player reads the screen,
// and to write the timeline:
//     timeline SECONDS TIER EVENT
// one line each time something happens for the first time, a tier is reached, or a run ends.
namespace Play {
namespace {

using namespace Engine;

// Pages in the bottom bar, from the left.
constexpr int kUpgradesSlot = 2;
constexpr int kTimeTravelSlot = 3;
constexpr int kRunesSlot = 4;

constexpr double kShoppingInterval = 15;
constexpr double kRuneShoppingInterval = 120;
// A run that has found no new tier for this long has met its wall.
constexpr double kStallSeconds = 180;
constexpr double kStallFactor = 2.5;
constexpr double kLongestRun = 45 * 60;
constexpr double kSwipeSeconds = 0.6;
constexpr std::array kSwipeHeights{0.42, 0.5, 0.58, 0.66, 0.34, 0.38, 0.46, 0.54, 0.62, 0.7};

// What a player presses to take a reward or move a popup on, best first. Nothing here spends diamonds or shows adverts.
constexpr std::array<std::string_view, 15> kPopupButtons{"buttonOver",
                                                         "_summaryCloseButton_Object",
                                                         "collectButton",
                                                         "claimGiftsButton",
                                                         "collectRewardButton",
                                                         "claimButton",
                                                         "freeButtonGold",
                                                         "freeButtonDamage",
                                                         "boostFreeButton",
                                                         "buttonContinue",
                                                         "cancelSwitch",
                                                         "tierSkipCloseButton",
                                                         "ftueTimeSkipButton",
                                                         "freeSkipButton",
                                                         "cross"};

// What stands over the world and waits for a tap: a hint, or a gift box flying by.
constexpr std::array<std::string_view, 2> kWorldTaps{"bossHintButton", "GiftBoxBody"};

bool IsLocked(int slot) {
    const auto slots = Game::PagesPanel::Instance()->GetBottomBarSlots();
    return slot >= static_cast<int>(slots.size()) || slots[static_cast<size_t>(slot)]->Locked();
}

bool IsPopupShown() {
    return Game::PopupManager::Instance()->AnyPopupVisible();
}

bool ArePagesShown() {
    return Game::PagesPanel::PagesVisible();
}

constexpr std::string_view kSlotPrefix = "BottomBarSlot_";

std::string SlotName(int slot) {
    return fmt::format("{}{}", kSlotPrefix, slot);
}

// What the tutorial's guide says at the moment.
std::string GuideText(const Sight& sight) {
    std::string text;
    for (const auto& label : sight.Labels()) {
        if (Base::Contains(label->Owner().Path(), "/Tutorial/"))
            text += label->PlainText();
    }
    return text;
}

// "1,234", "12.5K" and the like, as far as the digits go: enough to tell nothing from something.
bool ShowsSomething(const std::string& amount) {
    return std::ranges::any_of(amount, [](char c) { return c >= '1' && c <= '9'; });
}

class Autoplay {
public:
    // At most `swipesPerSecond` swipes a second, on average: 0 swipes as fast as the hand moves.
    Autoplay(Driver& driver, double swipesPerSecond)
        : driver(driver), startFrame(Time::FrameCount()), swipesPerSecond(swipesPerSecond) {}

    // With a condition, stops as soon as it holds, and fails when it never did.
    void Play(double seconds, const std::string& condition) {
        const int64_t lastFrame = Time::FrameCount() + std::llround(seconds / Driver::kFrameSeconds);
        const auto holds = [&] { return !condition.empty() && driver.Holds(Arguments(condition)); };
        Observe();
        while (Time::FrameCount() < lastFrame && !driver.HasQuit() && !holds()) {
            Act();
            Observe();
        }
        Event(fmt::format("stop, highest tier {}", highestTier));
        if (!condition.empty() && !holds())
            throw Base::Error("'{}' did not come to hold.", condition);
    }

private:
    double Now() const { return static_cast<double>(Time::FrameCount() - startFrame) * Driver::kFrameSeconds; }

    void Event(std::string_view what) const {
        Print(fmt::format("timeline {:.1f} {} {}", Now(), Game::WorldData::Instance()->TierCount(), what));
    }

    void Observe() {
        const Game::StatisticsData& statistics = *Game::StatisticsData::Instance();
        const int tier = Game::WorldData::Instance()->TierCount();
        const int travels = statistics.TimeTravelsPerformed();
        if (travels > timeTravels) {
            timeTravels = travels;
            Event(fmt::format("time travel {}", travels));
            runStart = lastNewTier = Now();
            runTier = tier;
            runTierSeconds.clear();
            recordBefore = highestTier;
            lastRuneShopping = -kRuneShoppingInterval;
        }
        if (tier > runTier) {
            runTier = tier;
            runTierSeconds.push_back(Now() - lastNewTier);
            lastNewTier = Now();
            Event("tier");
        }
        if (tier > highestTier) {
            if (highestTier > 0 && timeTravels > 0)
                Event("new highest tier");
            highestTier = tier;
        }
        Once(hasUpgraded, statistics.UpgradesPurchased() > 0, "first upgrade");
        Once(hasMetBoss, Game::WorldData::Instance()->IsWorldBoss(), "first boss");
        Once(hasKilledBoss, statistics.BossesDefeated() > 0, "first boss defeated");
        if (const int pets = Game::PetsList::Instance()->PetsUnlockedCount(); pets > petsUnlocked) {
            petsUnlocked = pets;
            Event(fmt::format("pet {}", pets));
        }
        if (const int biome = Game::WorldData::Instance()->BiomeID(); biomesSeen.insert(biome).second)
            Event(fmt::format("biome {}", biome));
        if (const int runes = statistics.TotalRuneLevels(); runes > runeLevels) {
            runeLevels = runes;
            Event(fmt::format("rune levels {}", runes));
        }
    }

    void Once(bool& done, bool now, std::string_view what) const {
        if (!done && now) {
            done = true;
            Event(what);
        }
    }

    // One decision and the frames that it takes.
    void Act() {
        const Sight sight;
        if (CrackStone(sight) || FollowArrow(sight))
            return;
        if (IsPopupShown())
            return MovePopupOn(sight);
        if (sight.Shows("tapToContinueText")) {
            Tap(driver, ScreenPoint(0.5, 0.5));
            return driver.RunSeconds(0.5);
        }
        // Pages that the tutorial has opened: the upgrades are bought at once; elsewhere the tutorial is given a
        // moment, and then the pages are closed.
        if (ArePagesShown()) {
            if (Game::PagesPanel::CurrentPageIndex() == kUpgradesSlot)
                return BuyUpgrades();
            if (Game::PagesPanel::CurrentPageIndex() == kTimeTravelSlot && TimeTravelIfItPays())
                return;
            if (IsArrowShown(sight) && ++pageWaits % 6 != 0)
                return driver.RunSeconds(0.5);
            return ClosePages();
        }
        // The last words of the tutorial point at the milestones, which wait for a look.
        if (sight.Shows("metagoalHint")) {
            if (const auto point = sight.TouchPoint("metagoalButton")) {
                Tap(driver, *point);
                return driver.RunSeconds(1);
            }
        }
        if (TapOverWorld(sight))
            return;
        if (Now() - lastShopping >= kShoppingInterval)
            return Shop();
        if (timeTravels > 0 && Now() - lastRuneShopping >= kRuneShoppingInterval)
            return ShopRunes();
        if (IsStalled() && Now() - lastTimeTravelLook >= kStallSeconds / 3)
            return ConsiderTimeTravel();
        SwipeWorld();
    }

    bool CrackStone(const Sight&) {
        const auto stones = Scene::FindAll<Game::Greatstone>();
        if (std::ranges::none_of(stones, [](const auto& stone) { return stone->TouchEnabled(); }))
            return false;
        Tap(driver, ScreenPoint(0.5, 0.5));
        driver.RunSeconds(0.2);
        return true;
    }

    static bool IsArrowShown(const Sight& sight) {
        return std::ranges::any_of(Scene::FindAll<Game::UIFocusArrow>(), [&](const auto& arrow) {
            return arrow->Owner().IsActiveInHierarchy() && sight.Shows(arrow->Owner());
        });
    }

    // An arrow stands on a button, or on a frame laid over one: then the button that it covers most.
    static Ref<SceneObject> ButtonUnder(const Sight& sight, const Ref<SceneObject>& target) {
        if (!target || Pointer::FindHandler<PressHandler>(*target))
            return target;
        const Ref<RectTransform> frame = target->Get<RectTransform>();
        if (!frame)
            return target;
        Ref<SceneObject> best;
        float bestArea = 0;
        for (const Ref<SceneObject>& button : sight.Buttons()) {
            const Ref<RectTransform> rect = button->Get<RectTransform>();
            if (!rect)
                continue;
            const Rect a = frame->WorldRect(), b = rect->WorldRect();
            const Vec2 size = glm::min(a.Max(), b.Max()) - glm::max(a.min, b.min);
            // Most of the button lies inside the frame; a page's backdrop, which holds the frame, does not count.
            const float area = std::max(size.x, 0.0f) * std::max(size.y, 0.0f);
            if (area > bestArea && area > 0.5f * b.size.x * b.size.y) {
                best = button;
                bestArea = area;
            }
        }
        return best ? best : target;
    }

    // The tutorial points at what it wants pressed: the middle of what the arrow stands on.
    bool FollowArrow(const Sight& sight) {
        const bool isPopupShown = IsPopupShown();
        for (const auto& arrow : Scene::FindAll<Game::UIFocusArrow>()) {
            if (!arrow->Owner().IsActiveInHierarchy() || !sight.Shows(arrow->Owner()))
                continue;
            // What a popup covers cannot be what the tutorial wants now.
            if (isPopupShown && !arrow->Owner().GetInParents<Game::Popup>())
                continue;
            const Ref<SceneObject> target = ButtonUnder(sight, arrow->Owner().Parent());
            const auto point = target ? sight.TouchPoint(*target) : std::nullopt;
            if (!point)
                continue;
            // The page of a slot that is open already needs no second tap.
            const std::string& name = target->Name();
            const bool isSlot = name.starts_with(kSlotPrefix);
            if (isSlot && ArePagesShown() && name == SlotName(Game::PagesPanel::CurrentPageIndex()))
                continue;
            // An arrow that stays where it was tapped a moment ago is waiting for something else. One on a page's
            // slot, that the guide's words have not changed since, only reminds of the page.
            const std::string guide = GuideText(sight);
            const auto last = arrowTaps.find(target->Path());
            if (last != arrowTaps.end() &&
                (Now() - last->second.seconds < 3 ||
                 (isSlot && last->second.guide == guide && Now() - last->second.seconds < 60)))
                continue;
            arrowTaps[target->Path()] = {Now(), guide};
            Tap(driver, *point);
            driver.RunSeconds(0.6);
            return true;
        }
        return false;
    }

    void MovePopupOn(const Sight& sight) {
        for (const std::string_view name : kPopupButtons) {
            for (const Ref<SceneObject>& button : Sight::Named(name)) {
                const Ref<Control> control = button->Get<Control>();
                if (control && !control->AcceptsInput())
                    continue;
                // A button that has not moved the popup on after a few taps is not the way on.
                if (button == lastPopupButton && popupButtonTaps >= 4)
                    continue;
                if (const auto point = sight.TouchPoint(*button)) {
                    popupButtonTaps = button == lastPopupButton ? popupButtonTaps + 1 : 1;
                    lastPopupButton = button;
                    Tap(driver, *point);
                    return driver.RunSeconds(0.6);
                }
            }
        }
        // Most of what shows itself goes on at a tap anywhere; what does not, goes with the back key.
        lastPopupButton = {};
        if (++popupTaps % 4 != 0)
            Tap(driver, ScreenPoint(0.5, 0.5));
        else
            PressBack(driver);
        driver.RunSeconds(0.6);
    }

    bool TapOverWorld(const Sight& sight) {
        for (const std::string_view name : kWorldTaps) {
            if (name == "GiftBoxBody" && Game::GiftBox::CurrentStatus() != Game::GiftBox::Status::World)
                continue;
            if (const auto point = sight.TouchPoint(name)) {
                Tap(driver, *point);
                driver.RunSeconds(0.5);
                return true;
            }
        }
        return false;
    }

    bool OpenPage(int slot) {
        const auto point = IsLocked(slot) ? std::nullopt : Sight().TouchPoint(SlotName(slot));
        if (!point)
            return false;
        Tap(driver, *point);
        driver.RunSeconds(0.8);
        return ArePagesShown();
    }

    void ClosePages() {
        if (ArePagesShown() && !IsPopupShown())
            PressBack(driver);
        driver.RunSeconds(0.5);
    }

    // Buys, one level at a time, the cheapest upgrade that does something now, as long as the gold lasts.
    void Shop() {
        lastShopping = Now();
        if (OpenPage(kUpgradesSlot))
            BuyUpgrades();
    }

    void BuyUpgrades() {
        lastShopping = Now();
        for (int purchases = 0; purchases < 200 && !IsPopupShown(); ++purchases) {
            const auto panel = CheapestUsefulUpgrade();
            if (!panel || !TapUpgrade(**panel))
                break;
        }
        ClosePages();
    }

    static std::optional<Ref<Game::UIUpgradePanel>> CheapestUsefulUpgrade() {
        const bool hasPet = Game::PlayerData::Instance()->HasAnyPetEquipped();
        std::optional<Ref<Game::UIUpgradePanel>> cheapest;
        for (const auto& panel : Scene::FindAll<Game::UIUpgradePanel>()) {
            if (!panel->Owner().IsActiveInHierarchy() || !panel->IsUnlocked() || !panel->IsUpgradable())
                continue;
            if (!hasPet && panel->Owner().Name().starts_with("pet"))
                continue;
            if (!cheapest || panel->Price() < (*cheapest)->Price())
                cheapest = panel;
        }
        return cheapest;
    }

    // Scrolls the page until the card's button is in reach.
    bool TapUpgrade(Game::UIUpgradePanel& panel) {
        const std::string button = panel.Owner().Name() + "/card/upgradeButton";
        for (int scrolls = 0; scrolls < 6; ++scrolls) {
            if (const auto point = Sight().TouchPoint(button)) {
                Tap(driver, *point);
                driver.RunSeconds(0.1);
                return true;
            }
            const auto objects = Sight::Named(button);
            const auto views = Sight::Named("Page_Upgrades/frame/body/scrollRect");
            if (objects.empty() || views.empty())
                return false;
            const Ref<RectTransform> rect = objects.front()->Get<RectTransform>();
            const Ref<RectTransform> view = views.front()->Get<RectTransform>();
            if (!rect || !view)
                return false;
            // A drag of half the view's height, inside it, towards the card.
            const Rect area = view->WorldRect();
            const bool isBelow = rect->WorldRect().Center().y < area.Center().y;
            const Vec2 low = area.min + area.size * Vec2(0.5f, 0.25f);
            const Vec2 high = area.min + area.size * Vec2(0.5f, 0.75f);
            Swipe(driver, isBelow ? low : high, isBelow ? high : low, 0.3);
            driver.RunSeconds(0.8);
        }
        return false;
    }

    void ShopRunes() {
        lastRuneShopping = Now();
        if (!OpenPage(kRunesSlot))
            return;
        if (const auto point = Sight().TouchPoint("autoUpgradeButton")) {
            Tap(driver, *point);
            driver.RunSeconds(1);
        }
        ClosePages();
    }

    // The page says what a time travel would bring; a player goes when that is something, and the run has stalled or
    // the tutorial asks for the first time travel.
    void ConsiderTimeTravel() {
        lastTimeTravelLook = Now();
        if (OpenPage(kTimeTravelSlot) && !TimeTravelIfItPays())
            ClosePages();
    }

    // A run has met its wall when its tier lasts much longer than the run's tiers took until then: a player compares
    // with the pace that the run has had, not with the tier just before, which a slow climb would keep moving. A
    // player who has not yet beaten the last run's best tier keeps at it for a good while longer.
    bool IsStalled() const {
        const double stuck = Now() - lastNewTier;
        if (stuck < std::max(kStallSeconds, kStallFactor * TypicalTierSeconds()))
            return false;
        return runTier > recordBefore || Now() - runStart >= kLongestRun;
    }

    double TypicalTierSeconds() const {
        if (runTierSeconds.empty())
            return 0;
        std::vector<double> sorted = runTierSeconds;
        const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
        std::ranges::nth_element(sorted, middle);
        return *middle;
    }

    bool TimeTravelIfItPays() {
        if (!IsStalled() && timeTravels > 0)
            return false;
        // The counters read shards, then the tesseracts that they become.
        const Sight sight;
        std::string gain;
        for (const auto& label : sight.Labels()) {
            if (Base::Contains(label->Owner().Path(), "Page_TimeTravel/frame/body/Column/Row/"))
                gain = label->PlainText();
        }
        const auto go =
            sight.TouchPoint("Page_TimeTravel/frame/body/Column/travelButtons/buttonsCanvasGroup/defaultButton");
        if (!ShowsSomething(gain) || !go)
            return false;
        Tap(driver, *go);
        driver.RunSeconds(0.8);
        if (const auto confirm = Sight().TouchPoint("Popup_TimeTravel/mainFrame/buttonsCanvasGroup/defaultButton")) {
            Tap(driver, *confirm);
            driver.RunSeconds(1);
        }
        return true;
    }

    void SwipeWorld() {
        const double y = kSwipeHeights[swipes++ % kSwipeHeights.size()];
        Swipe(driver, ScreenPoint(0.15, y), ScreenPoint(0.85, y), kSwipeSeconds);
        if (swipesPerSecond > 0 && 1 / swipesPerSecond > kSwipeSeconds)
            driver.RunSeconds(1 / swipesPerSecond - kSwipeSeconds);
    }

    Driver& driver;
    int64_t startFrame;
    double swipesPerSecond;

    double lastShopping = -kShoppingInterval;
    double lastRuneShopping = 0;
    double lastTimeTravelLook = 0;
    double lastNewTier = 0;
    double runStart = 0;
    struct ArrowTap {
        double seconds;
        std::string guide;
    };
    std::map<std::string, ArrowTap> arrowTaps;
    int popupTaps = 0;
    int pageWaits = 0;
    Ref<SceneObject> lastPopupButton;
    int popupButtonTaps = 0;
    size_t swipes = 0;

    std::vector<double> runTierSeconds;  // how long each tier of this run took
    int runTier = 0;
    int recordBefore = 0;
    int highestTier = 0;
    int timeTravels = Game::StatisticsData::Instance()->TimeTravelsPerformed();
    int petsUnlocked = Game::PetsList::Instance()->PetsUnlockedCount();
    int runeLevels = Game::StatisticsData::Instance()->TotalRuneLevels();
    std::set<int> biomesSeen;
    bool hasUpgraded = Game::StatisticsData::Instance()->UpgradesPurchased() > 0;
    bool hasKilledBoss = Game::StatisticsData::Instance()->BossesDefeated() > 0;
    bool hasMetBoss = hasKilledBoss || Game::WorldData::Instance()->IsWorldBoss();
};

// autoplay SECONDS [SWIPES_PER_SECOND] [until COND]: with a rate, the player swipes no faster than that, as a person
// does; with a condition, the play stops when it holds, and fails when it has not within SECONDS.
void RunAutoplay(Driver& driver, Arguments& arguments) {
    constexpr std::string_view kUntil = "until ";
    const double seconds = arguments.Number();
    const std::string rest = arguments.Rest();
    const size_t split = rest.find(kUntil);
    Arguments rate(std::string_view(rest).substr(0, split));
    const double swipesPerSecond = rate.IsEmpty() ? 0 : rate.Number();
    Autoplay(driver, swipesPerSecond)
        .Play(seconds, split == std::string::npos ? "" : rest.substr(split + kUntil.size()));
}

AT_STARTUP(AddCommand("autoplay", RunAutoplay));

}  // namespace
}  // namespace Play
