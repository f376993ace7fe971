/*
 * Puts the event in or out of its loot phase, opens a popup that can bring event currency, and
 * checks whether its row is active and what it reads. The phase is set before each opening, and
 * all popups are closed after each round so that the next one starts afresh. Row texts and
 * pictures are compared as whole lists, so an extra label or a wrong sprite fails too. Some tests
 * also switch the language while a popup is open, and switch it back before they go on.
 */
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Core/GameTest.h"
#include "Game/Core/TimeSkip/TimeSkipInfo.h"
#include "Game/Events/TLEManager.h"
#include "Game/Events/TLEParametersData.h"
#include "Game/Events/TLEPhase.h"
#include "Game/Popups/GiftBox/Popup_GiftBox.h"
#include "Game/Popups/Offline/Popup_OfflineProgression.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/PowerUps/Popup_TemporaryAllBoost.h"
#include "Game/Popups/PowerUps/Popup_TemporaryBoost.h"
#include "Game/Popups/TimeSkip/Popup_TimeSkip.h"
#include "Game/UI/Widgets/TLECurrencyDisplay.h"
#include "Game/World/GiftBox/GiftBox.h"
#include "QZR/Localization/Localization.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Game {
namespace {

// The rows that show, during an event's loot phase, the event currency a boost's video or a time skip brings, by the
// event's own name and picture, as the event's frame and tab do.
class EventCurrencyRowsTest : public GameTest {
protected:
    EventCurrencyRowsTest() {
        SkipTutorial();
        EquipPet(0, 30);
        RunFrames();
    }

    // Confirms through the manager that the saved phase took effect, so a row that fails to show
    // later is not blamed on the set-up. ASSERT_EQ needs a function that returns void.
    static void SetLoot(bool loot) {
        Player().SetTLEPhase(static_cast<int>(loot ? TLEPhase::LOOT : TLEPhase::INACTIVE));
        ASSERT_EQ(TLEManager::Instance()->TLEisLootActive(), loot);
    }

    // A row that is hidden is still found, which lets the tests check that it is inactive. A name
    // that does not exist throws with that name, instead of a null being dereferenced.
    static Engine::SceneObject& Row(Popup& popup, std::string_view name) {
        const auto row = popup.Owner().Find(name);
        if (!row)
            throw std::runtime_error(fmt::format("No {}", name));
        return *row;
    }

    // The pictures and the texts of a row.
    static std::vector<std::string> SpritesOf(Engine::SceneObject& row) {
        std::vector<std::string> names;
        // Images without a sprite are skipped, so the list holds only pictures that have an asset
        // name.
        for (const auto& image : row.GetAllInChildren<Engine::Image>(true)) {
            if (const auto sprite = image->GetSprite())
                names.push_back(sprite->AssetName());
        }
        return names;
    }
    static std::vector<std::string> TextsOf(Engine::SceneObject& row) {
        std::vector<std::string> texts;
        for (const auto& label : row.GetAllInChildren<Engine::Label>(true))
            texts.push_back(label->Text());
        return texts;
    }

    // The second after closing lets the popups finish going away before the next one opens.
    void CloseAll() {
        PopupManager::Instance()->CloseAllPopups();
        RunSeconds(1);
    }
};

// Only a video pays the tokens, so neither popup shows them before the free start is spent, nor outside the loot.
TEST_F(EventCurrencyRowsTest, BoostPopupsShowTheTokensOfAVideoOnlyDuringTheLootOnceTheFreeStartIsSpent) {
    // A fixed amount above a thousand, set before any popup opens, makes the expected text known
    // and shows the grouping: 1250 reads 1 250.
    TLEManager::Instance()->GetTLEParametersData().tempBoostTLERewardAmount = 1250;
    for (const bool loot : {false, true}) {
        // Of the four combinations only the last, loot on and free start spent, shows the row.
        for (const bool freeUsed : {false, true}) {
            SCOPED_TRACE(fmt::format("loot {}, free start spent {}", loot, freeUsed));
            SetLoot(loot);
            Player().SetFTUETempBoostGoldFreeUsed(freeUsed);
            const auto check = [&](Popup& popup) {
                Engine::SceneObject& row = Row(popup, "tleCurrencyDisplay");
                EXPECT_EQ(row.IsActive(), loot && freeUsed);
                // The text and the picture are checked only where the row shows, as a hidden row
                // need not be filled in.
                if (row.IsActive()) {
                    EXPECT_EQ(row.Find("amountText")->Get<Engine::Label>()->Text(), "+1 250 pearls with each video");
                    EXPECT_THAT(SpritesOf(row), testing::ElementsAre("pearl"));
                }
            };

            Popup_TemporaryBoost& single = PopupManager::Instance()->OpenPopup<Popup_TemporaryBoost>();
            single.Init(BoostType::Gold);
            check(single);
            CloseAll();
            Popup_TemporaryAllBoost& both = PopupManager::Instance()->OpenPopup<Popup_TemporaryAllBoost>();
            both.Init();
            check(both);
            CloseAll();
        }
    }
}

TEST_F(EventCurrencyRowsTest, TheTimeSkipShowsItsTokensOnlyDuringTheLootSpaceGrouped) {
    for (const bool loot : {false, true}) {
        SCOPED_TRACE(loot);
        SetLoot(loot);
        Popup_TimeSkip& popup = PopupManager::Instance()->OpenPopup<Popup_TimeSkip>();
        popup.Init(false);
        EXPECT_EQ(Row(popup, "TLEFrame").IsActive(), loot);
        // Set in both phases: outside the loot the row is hidden, but its texts and picture must
        // still be right. The name comes first and the amount second, in the order of the labels.
        popup.SetTLECurrency(1234567);
        EXPECT_THAT(TextsOf(Row(popup, "TLEFrame")), testing::ElementsAre("Pearls", "1 234 567"));
        EXPECT_THAT(SpritesOf(Row(popup, "TLEFrame")), testing::ElementsAre("pearl"));
        CloseAll();
    }
}

// The absence's row is the event's localized text with the amount in it, so it follows a change of language as the
// popup's other rows do.
TEST_F(EventCurrencyRowsTest, TheAbsenceShowsItsPearlsOnlyDuringTheLootInTheCurrentLanguage) {
    TimeSkipInfo info;
    // The absence earns pearls in both rounds, so what hides the row outside the loot is the phase
    // and not an amount of 0.
    info.TLECurrencyEarned = 120;
    info.goldEarned = 10;
    for (const bool loot : {false, true}) {
        SCOPED_TRACE(loot);
        SetLoot(loot);
        Popup_OfflineProgression& popup = PopupManager::Instance()->OpenPopup<Popup_OfflineProgression>();
        popup.Init(1, info);
        Engine::SceneObject& row = Row(popup, "tleCurrencyFrame");
        EXPECT_EQ(row.IsActive(), loot);
        // Reads the label anew on each call, so the same line can be compared before and after the
        // language changes.
        const auto text = [&] { return row.GetInChildren<Engine::Label>(true)->PlainText(); };
        if (loot) {
            EXPECT_EQ(text(), "120 pearls");
            EXPECT_THAT(SpritesOf(row), testing::ElementsAre("pearl"));
            // The popup is not initialised again: the open row has to follow the new language by
            // itself within the frames that run.
            QZR::Localization::Instance()->SetCurrentLanguage(QZR::Language::German);
            RunFrames();
            EXPECT_EQ(text(), "120 Perlen");
            // The language belongs to a shared instance and not to the popup, so it is put back
            // for the checks that follow.
            QZR::Localization::Instance()->SetCurrentLanguage(QZR::Language::English);
            RunFrames();
        }
        CloseAll();
    }
}

// One pearl is named in the singular, any other count in the plural, in the absence's row as in the gift box's.
TEST_F(EventCurrencyRowsTest, OnePearlIsNamedInTheSingular) {
    SetLoot(true);
    // Zero is in the list because it takes the plural in both languages, so a rule of the kind
    // "below two is singular" would fail.
    const struct {
        int amount;
        const char *english, *german;
    } cases[] = {{1, "1 pearl", "1 Perle"}, {0, "0 pearls", "0 Perlen"}, {2, "2 pearls", "2 Perlen"}};
    for (const auto& [amount, english, german] : cases) {
        SCOPED_TRACE(amount);
        TimeSkipInfo info;
        info.TLECurrencyEarned = amount;
        Popup_OfflineProgression& popup = PopupManager::Instance()->OpenPopup<Popup_OfflineProgression>();
        popup.Init(1, info);
        // The same label is kept across the switch, so the text must change in place, from 1 pearl
        // to 1 Perle.
        const auto label = Row(popup, "tleCurrencyFrame").GetInChildren<Engine::Label>(true);
        EXPECT_EQ(label->PlainText(), english);
        QZR::Localization::Instance()->SetCurrentLanguage(QZR::Language::German);
        RunFrames();
        EXPECT_EQ(label->PlainText(), german);
        QZR::Localization::Instance()->SetCurrentLanguage(QZR::Language::English);
        RunFrames();
        CloseAll();
    }

    // The gift box fills its row from its own parameters, so the expected amount is read from
    // there and not written out.
    Popup_GiftBox& box = PopupManager::Instance()->OpenPopup<Popup_GiftBox>();
    box.Init();
    Engine::SceneObject& row = Row(box, "tleCurrencyDisplay");
    EXPECT_THAT(SpritesOf(row), testing::ElementsAre("pearl"));
    EXPECT_THAT(TextsOf(row), testing::ElementsAre(
                                  fmt::format("+{} pearls", GiftBox::Parameters()->GetBigRewardTLECurrencyAmount())));
    // Sets one pearl on the row that is already showing. No frame runs before the check, so the
    // singular must be chosen at once, with the plus sign kept.
    row.Get<TLECurrencyDisplay>()->SetAmount(1);
    EXPECT_THAT(TextsOf(row), testing::ElementsAre("+1 pearl"));
    CloseAll();
}

}  // namespace
}  // namespace Game
