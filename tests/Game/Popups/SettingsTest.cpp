#include "Base/DateTime.h"
#include "Engine/Host/Browser.h"
#include "Engine/Host/Offscreen.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Controls/Slider.h"
#include "Engine/UI/Label.h"
#include "Game/Core/GameTest.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/Settings/Popup_Settings.h"
#include "Game/Popups/System/CreditTitleAndName.h"
#include "Game/Popups/System/Popup_Credit.h"

namespace Game {
namespace {

using SocialMedia = Popup_Settings::SocialMedia;

// The opener holds a pointer to this fixture, so the destructor has to take it away; otherwise a
// later visit would write into a destroyed vector.
struct SettingsTest : GameTest {
    SettingsTest() {
        SkipTutorial();
        Engine::Browser::SetOpener([this](const std::string& address) {
            opened.push_back(address);
            return true;
        });
    }
    ~SettingsTest() override { Engine::Browser::SetOpener(nullptr); }

    Popup_Settings& Open() {
        auto& settings = PopupManager::Instance()->OpenPopup<Popup_Settings>();
        RunSeconds(0.3);
        return settings;
    }
    // The popup has more than one slider, so the owner's name picks the right one. A miss throws,
    // which lets callers use the reference without a check.
    static Engine::Slider& BrightnessSlider() {
        for (const auto& slider : Engine::Scene::FindAll<Engine::Slider>()) {
            if (slider->Owner().Name() == "brightnessSlider")
                return *slider;
        }
        throw Base::NullError("No brightness slider is shown.");
    }
    static bool CreditsShown() { return PopupManager::Instance()->IsPopupVisible<Popup_Credit>(); }

    std::vector<std::string> opened;
};

TEST_F(SettingsTest, FiveTapsWithinASecondOfTheFirstOpenTheCredits) {
    Popup_Settings& settings = Open();
    // Taps fall at 0, 0.2, 0.4 and 0.6 s. With the waits after them the fifth comes at 1.1 s, too
    // late for the first, and so counts as tap 1 of a new series.
    for (int tap = 0; tap < 4; ++tap) {
        settings.OnCreditButtonPressed();
        RunSeconds(0.2);
    }
    RunSeconds(0.3);  // the window of the first tap has closed
    settings.OnCreditButtonPressed();
    EXPECT_FALSE(CreditsShown());
    EXPECT_EQ(settings.NumberOfClick(), 1);

    // The late tap is the first of this series; four more at 0.15 s steps make five within 0.6 s.
    // Opening the credits sets the count back to zero.
    for (int tap = 0; tap < 4; ++tap) {
        RunSeconds(0.15);
        settings.OnCreditButtonPressed();
    }
    EXPECT_TRUE(CreditsShown());
    EXPECT_EQ(settings.NumberOfClick(), 0);
}

TEST_F(SettingsTest, ACreditsRowShowsOnlyTheNamesItIsGiven) {
    PopupManager::Instance()->OpenPopup<Popup_Credit>();
    RunSeconds(0.3);
    const auto rows = Engine::Scene::FindAll<CreditTitleAndName>();
    ASSERT_FALSE(rows.empty());
    CreditTitleAndName& row = *rows.front();
    // The title's label, and the names that show.
    const auto shown = [&] {
        return std::ranges::count_if(row.Owner().GetAllInChildren<Engine::Label>(true),
                                     [](const auto& label) { return label->Owner().IsActiveInHierarchy(); });
    };
    // One title and one to four names give two to five visible labels.
    EXPECT_GE(shown(), 2);
    EXPECT_LE(shown(), 5);

    row.DeactivateNames();
    EXPECT_EQ(shown(), 1);
    // Title plus two names makes three. Name index 1 is the second name, and the title takes place
    // 0 among the labels, so that name is found at 2.
    row.ActivateNames(2);
    row.SetNameAtIndex("Ada", 1);
    EXPECT_EQ(shown(), 3);
    EXPECT_EQ(row.Owner().GetAllInChildren<Engine::Label>(true).at(2)->PlainText(), "Ada");
}

TEST_F(SettingsTest, ASocialPagePaysItsFirstVisitOnceAndAfterTheDelay) {
    Popup_Settings& settings = Open();
    const int amount = DesignData().GetGameParametersData()->socialRewardAmount;
    const int before = Player().Diamonds();

    settings.OpenSocialMediaURL(SocialMedia::Discord);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], Popup_Settings::GetSocialMediaURL(SocialMedia::Discord));
    // Nothing is paid at 1.9 s and all of it at 2.1 s, which pins the delay between the two.
    RunSeconds(1.9);
    EXPECT_EQ(Player().Diamonds(), before);
    RunSeconds(0.2);
    EXPECT_EQ(Player().Diamonds(), before + amount);
    EXPECT_TRUE(Player().DiscordRewardClaimed());
    EXPECT_FALSE(Player().YoutubeRewardClaimed());

    // Once claimed, a visit pays nothing more.
    settings.OpenSocialMediaURL(SocialMedia::Discord);
    // Three seconds outlast the delay, so a second payment would have shown by now. The page
    // itself still opens.
    RunSeconds(3);
    EXPECT_EQ(Player().Diamonds(), before + amount);
    EXPECT_EQ(opened.size(), 2u);

    EXPECT_THROW(Popup_Settings::GetSocialMediaURL(static_cast<SocialMedia>(5)), Base::RangeError);
}

TEST_F(SettingsTest, TheSliderLetsGoAtTheNearestLevelWithHalvesToTheEvenOne) {
    Popup_Settings& settings = Open();
    const auto sliders = Engine::Scene::FindAll<Engine::Slider>();
    const auto found = std::ranges::find(sliders, "qualitySlider", [](const auto& s) { return s->Owner().Name(); });
    ASSERT_NE(found, sliders.end());
    Engine::Slider& slider = **found;
    // 0.5 goes down to 0 and 1.5 up to 2, as a tie takes the even level. Each row expects another
    // level than the row before, so a value left over from it can't pass.
    for (const auto& [value, quality] :
         std::vector<std::pair<float, int>>{{1.4f, 1}, {0.5f, 0}, {1.5f, 2}, {0.2f, 0}}) {
        slider.SetValue(value);
        settings.EndDragQualitySlider();
        EXPECT_EQ(GameParametersData::Quality(), quality) << value;
        EXPECT_EQ(slider.Value(), static_cast<float>(quality)) << value;
    }
}

TEST_F(SettingsTest, BrightnessIsKeptInTenthsAndDimsThePicture) {
    EXPECT_EQ(Engine::Graphics::Brightness(), 1) << "full by default";
    Open();
    EXPECT_EQ(BrightnessSlider().Value(), 10);
    Engine::Slider& slider = BrightnessSlider();
    // The slider's whole steps are stored as they are, and a tenth of them is the brightness: 7
    // becomes 0.7.
    slider.SetValue(7);
    EXPECT_EQ(Engine::Preferences::GetInt(GameParametersData::pp_screenBrightness), 7);
    EXPECT_FLOAT_EQ(Engine::Graphics::Brightness(), 0.7f);

    PopupManager::Instance()->CloseAllPopups();
    RunSeconds(1);
    // Brightness is checked after the restart but before the popup opens again, so the start
    // itself must have applied it. The slider is then looked up afresh, as the old reference
    // belongs to the scene that was quit.
    Quit();
    Boot();
    EXPECT_FLOAT_EQ(Engine::Graphics::Brightness(), 0.7f) << "a new start applies the stored brightness";
    SkipTutorial();
    Open();
    EXPECT_EQ(BrightnessSlider().Value(), 7);
}

// The text is built from its arguments alone, so no game is started. Hours run to 23, and a text
// without the date mark is accepted.
TEST(SettingsTextTest, TheLastSaveLineWritesItsNumbersWithoutLeadingZeros) {
    EXPECT_EQ(Popup_Settings::SaveDateText("On %date% at %timer%.", Base::DateTime(2024, 3, 5, 9, 5, 7)),
              "On 2024/3/5 at 9:5:7.");
    EXPECT_EQ(Popup_Settings::SaveDateText("%timer%", Base::DateTime(2031, 12, 31, 23, 59, 58)), "23:59:58");
}

// Its pictures, both faces of the switches among them, are rendered in idle frames while it waits built ahead, so that
// its opening, drawn frame by frame, renders none.
TEST_F(SettingsTest, ItsOpeningDrawsOnlyPicturesRenderedAhead) {
    Engine::Offscreen::EnsureContext();
    ASSERT_TRUE(GameParametersData::MusicEnabled());
    ASSERT_FALSE(GameParametersData::BatterySavingEnabled());
    PopupManager& manager = *PopupManager::Instance();
    RunUntil([&] { return manager.IsRenderedAhead(typeid(Popup_Settings)); });
    // What the screen beneath shows is in the atlas by then.
    Engine::Offscreen::Capture();
    RunFrames();
    Engine::Offscreen::Capture();

    // Taken after both captures, so renders for the screen beneath don't count against the
    // opening.
    const uint64_t before = Engine::Sprite::ShownRenderCount();
    const auto& settings = manager.OpenPopup<Popup_Settings>();
    // Every frame of the opening is captured, the first one included, so a picture that shows only
    // midway is caught too.
    do {
        RunFrames();
        Engine::Offscreen::Capture();
    } while (settings.IsOpening());
    EXPECT_EQ(Engine::Sprite::ShownRenderCount(), before);
}

}  // namespace
}  // namespace Game
