#include "Base/Log.h"
#include "Base/Random.h"
#include "Engine/Time.h"
#include "Engine/UI/Controls/InputField.h"
#include "Game/Data/Player/PlayerData.h"
#include "play/driver/Gestures.h"
#include "play/driver/Sight.h"

namespace Play {
namespace {

using namespace Engine;

// On what confirms quitting or deleting. It also guards all that is below the object.
constexpr std::string_view kForbiddenTag = "NoMonkey";

bool IsForbidden(Vec2 point) {
    for (Ref<SceneObject> object = Pointer::Hit(point); object; object = object->Parent()) {
        if (object->Tag() == kForbiddenTag)
            return true;
    }
    return false;
}

// Logs an error for a spending that the stock could not pay for. The stocks stop at zero, so the balance alone would
// never show that something was had for less than its price.
class Ledger : public Base::Object {
public:
    Ledger() {
        using Game::PlayerData;
        const PlayerData& player = *PlayerData::Instance();
        Watch(gold, player.Gold(), PlayerData::onGoldChanged, PlayerData::onGoldSpent);
        Watch(diamonds, player.Diamonds(), PlayerData::onDiamondsChanged, PlayerData::onDiamondsSpent);
        Watch(keys[0], player.Keys01(), PlayerData::onKeys01Changed, PlayerData::onKeys01Spent);
        Watch(keys[1], player.Keys02(), PlayerData::onKeys02Changed, PlayerData::onKeys02Spent);
        Watch(keys[2], player.Keys03(), PlayerData::onKeys03Changed, PlayerData::onKeys03Spent);
        Watch(eventCurrency, player.TLECurrency(), PlayerData::onTLECurrencyChanged, PlayerData::onTLECurrencySpent);
    }
    Ledger(const Ledger&) = delete;
    Ledger& operator=(const Ledger&) = delete;
    ~Ledger() override {
        for (Base::AnyEvent* event : events)
            event->RemoveAll(this);
    }

private:
    template <class Amount>
    struct Account {
        std::string_view name;
        Amount stock{};
        // What there was before the latest change, which a spending has already taken off.
        Amount before{};
    };

    template <class Amount, class... Details>
    void Watch(Account<Amount>& account, const Amount& stock, Base::Event<Amount>& changed,
               Base::Event<Amount, Details...>& spent) {
        account.stock = account.before = stock;
        changed.Add(this, [&account](const Amount& now) { account.before = std::exchange(account.stock, now); });
        spent.Add(this, [&account](const Amount& amount, const Details&...) {
            if (amount > account.before)
                Base::Log::Error("{} {} spent out of {}.", amount, account.name, account.before);
        });
        events.insert(events.end(), {&changed, &spent});
    }

    Account<Base::BigInteger> gold{"gold"};
    Account<int> diamonds{"diamonds"};
    std::array<Account<int>, 3> keys{{{"keys of the first chest"}, {"keys of the second"}, {"keys of the third"}}};
    Account<int> eventCurrency{"event tokens"};
    std::vector<Base::AnyEvent*> events;
};

// Does at random what a player could do.
class Monkey {
public:
    explicit Monkey(Driver& driver) : driver(driver), random(Base::Random::Shared().NextBits()) {}

    void Play(double seconds) {
        const Ledger ledger;
        const int64_t lastFrame = Time::FrameCount() + std::llround(seconds / Driver::kFrameSeconds);
        while (Time::FrameCount() < lastFrame && !driver.HasQuit()) {
            Act();
            driver.RunSeconds(random.Range(0.02f, 0.4f));
        }
    }

private:
    void Act() {
        const int percent = random.Range(0, 100);
        if (InputField::Focused() && percent < 50)
            driver.Execute(fmt::format("type {}", Pick(std::span(kTexts))));
        else if (percent < 55)
            TapButton();
        else if (percent < 70)
            TapAt(AnyPoint());
        else if (percent < 92)
            SwipeAnywhere();
        else if (percent < 99)
            PressBack(driver);
        else
            driver.Execute(fmt::format("away {}", Pick(std::span(kAbsences))));
    }

    void TapButton() {
        const Sight sight;
        std::vector<Ref<SceneObject>> buttons = sight.Buttons();
        while (!buttons.empty()) {
            const Ref<SceneObject> button = Pick(std::span(buttons));
            if (const auto point = sight.TouchPoint(*button))
                return TapAt(*point);
            std::erase(buttons, button);
        }
    }

    // A click needs the press to begin on its button, so that is the one place to check.
    void TapAt(Vec2 point) {
        if (!IsForbidden(point))
            Tap(driver, point);
    }

    void SwipeAnywhere() {
        const Vec2 from = AnyPoint();
        const Vec2 to = AnyPoint();
        if (!IsForbidden(from))
            Swipe(driver, from, to, random.Range(0.05f, 0.5f));
    }

    Vec2 AnyPoint() {
        const float x = random.Value();
        return ScreenPoint(x, random.Value());
    }

    template <class Item, size_t count>
    Item Pick(std::span<Item, count> items) {
        return items[static_cast<size_t>(random.Range(0, static_cast<int>(items.size())))];
    }

    static constexpr const char* kTexts[] = {"Ada", "42", "a,b/c", "<b>%x% {0}", "ほし", "نجم"};
    // The last is a clock put back by an hour.
    static constexpr int kAbsences[] = {2, 90, 3600, 90000, -3600};

    Driver& driver;
    Base::RandomGenerator random;
};

void RunMonkey(Driver& driver, Arguments& arguments) {
    Monkey(driver).Play(arguments.Number());
}

AT_STARTUP(AddCommand("monkey", RunMonkey));

}  // namespace
}  // namespace Play
