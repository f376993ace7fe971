/*
 * Feeds the mailbox page with mails through the remote configuration value "mails_data" and checks
 * what it lists, pays out and refuses. Receive is the usual way in: it activates the value, raises
 * the first time travel and waits until the page's check is over. After that the tests open a
 * frame by its place in the list and collect its gifts, comparing the player's balance before and
 * after. The value has to be in place before the check starts, because the check is what reads it.
 */
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Label.h"
#include "Game/Core/GameTest.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/UI/Mail/Page_Online.h"
#include "Game/UI/Mail/UIMailFrame.h"
#include "Game/UI/Pages/BottomBarSlot.h"
#include "Services/AppPlatform/RemoteConfig.h"

namespace Game {
namespace {

// Mails as the remote settings send them, on the test clock's 2027-01-04.
std::string RemoteMail(std::string_view id, std::string_view gifts = "", std::string_view expiry = "[2027, 1, 20]") {
    // Doubled braces are fmt's way to write a single one. The id serves as both title and ID, and
    // the gifts go unquoted into a JSON array, so the default "" gives a mail with an empty gift
    // list.
    return fmt::format(R"({{"title": "Mail {0}", "content": "Hello", "rawGifts": [{1}],
                          "fromDate": {{"date": [2027, 1, 1]}}, "expirationDate": {{"date": {2}}}, "ID": "{0}"}})",
                       id, gifts, expiry);
}

class MailboxTest : public GameTest {
protected:
    MailboxTest() { SkipTutorial(); }

    static Page_Online& Page() { return *Engine::Scene::FindFirst<Page_Online>(); }

    // The remote value, then the first time travel, which opens the mailbox.
    void Receive(const std::vector<std::string>& remoteMails) {
        std::string list;
        for (const std::string& mail : remoteMails)
            list += (list.empty() ? "" : ",") + mail;
        Services::RemoteConfig::Activate("mails_data", fmt::format(R"({{"mails": [{}]}})", list));
        // The count must read 1 before the event is raised: with a count of 2 the same event
        // starts no check, as the first test shows.
        Statistics().SetTimeTravelsPerformed(1);
        GameManager::onTimeTravel.Raise();
        // The check runs on over frames, so reading the list straight after the event would be too
        // early.
        RunUntil([] { return !Page().IsChecking(); });
    }

    static std::vector<Engine::Ref<UIMailFrame>> Frames() { return Page().Owner().GetAllInChildren<UIMailFrame>(true); }

    // Entries count from 0 in list order. at() throws when the list is shorter than expected
    // instead of reading past its end.
    static void Open(int entry) { Frames().at(entry)->FrameClicked(); }

    static Engine::Button& ClaimButton() { return *Page().Owner().Find("claimButton")->Get<Engine::Button>(); }
};

TEST_F(MailboxTest, TheFirstTimeTravelOpensTheMailboxAndListsWhatFitsOfTheValidMails) {
    EXPECT_TRUE(Page().GetBottomBarSlot()->Locked());
    // The error is announced ahead of Receive, during which it is logged. Of the seven mails,
    // "expired" ended two days before the test clock's date and "bad-date" names month 13, which
    // leaves a, b, c, d and e.
    Testing::ExpectError("Mail bad-date is left out: its end date 2027-13-01 names no day.");
    Receive({RemoteMail("a"), RemoteMail("expired", "", "[2027, 1, 2]"), RemoteMail("bad-date", "", "[2027, 13, 1]"),
             RemoteMail("b"), RemoteMail("c"), RemoteMail("d"), RemoteMail("e")});
    EXPECT_FALSE(Page().GetBottomBarSlot()->Locked());
    EXPECT_EQ(Page().MailCount(), 5);
    const auto frames = Frames();
    // Five mails count but four frames show them, so the fourth is "d" and "e" has none.
    ASSERT_EQ(frames.size(), 4u);
    for (const auto& frame : frames)
        EXPECT_TRUE(frame->Owner().IsActive());
    EXPECT_EQ(frames[3]->GetMail()->ID, "d");
    // The warning stands for mails without gifts as well, since none of these carries one.
    EXPECT_TRUE(Page().GetBottomBarSlot()->WarningVisible());

    // A second time travel starts no check.
    Statistics().SetTimeTravelsPerformed(2);
    GameManager::onTimeTravel.Raise();
    EXPECT_FALSE(Page().IsChecking());
}

// The registered default is no JSON, and means no mails: only another such value is worth a warning.
TEST_F(MailboxTest, AValueThatIsNoListEndsTheCheckWithAnEmptyMailbox) {
    for (const bool isDefault : {true, false}) {
        SCOPED_TRACE(isDefault);
        // Counted anew in each pass, so that a warning from one pass cannot be taken for one from
        // the other.
        const auto warnings = Testing::Logged(Base::Log::Level::Warning).size();
        // The first value does not parse as JSON. The second does, but holds a number where the
        // list belongs.
        Services::RemoteConfig::Activate("mails_data", isDefault ? "{ mails=[] }" : R"({"mails": 5})");
        Page().CheckMail();
        RunUntil([] { return !Page().IsChecking(); });
        EXPECT_EQ(Page().MailCount(), 0);
        // The check has to end in the empty state also on failure. A loading text left up would
        // look like a check that never finishes.
        EXPECT_FALSE(Page().Owner().Find("loadingMailsText")->IsActive());
        EXPECT_TRUE(Page().Owner().Find("emptyListText")->IsActive());
        EXPECT_EQ(Testing::Logged(Base::Log::Level::Warning).size(), warnings + (isDefault ? 0 : 1));
    }
}

TEST_F(MailboxTest, GiftsAreClaimedOnceAlsoAfterARestart) {
    // Type 0 pays diamonds and type 3 pays keys. Two gifts of the same type add up: 30 + 5 = 35
    // diamonds, beside 2 keys.
    Receive({RemoteMail("gifts", R"({"type": 0, "amount": 30}, {"type": 3, "amount": 2}, {"type": 0, "amount": 5})")});
    const int diamonds = Player().Diamonds();
    Open(0);
    Page().CollectMailGifts();
    EXPECT_EQ(Player().Diamonds(), diamonds + 35);
    EXPECT_EQ(Player().Keys01(), 2);
    EXPECT_FALSE(Page().GetBottomBarSlot()->WarningVisible());
    // The mail stays listed after it is claimed, so a second collect must find it already paid.
    Page().CollectMailGifts();
    EXPECT_EQ(Player().Diamonds(), diamonds + 35);

    // After the restart the same mail arrives again under the same ID. The total must still be 35
    // above the start, which needs both the payment and the claim to have been kept.
    Quit();
    Boot();
    SkipTutorial();
    Receive({RemoteMail("gifts", R"({"type": 0, "amount": 30}, {"type": 3, "amount": 2}, {"type": 0, "amount": 5})")});
    Open(0);
    Page().CollectMailGifts();
    EXPECT_EQ(Player().Diamonds(), diamonds + 35);
    EXPECT_EQ(Player().Keys01(), 2);
}

TEST_F(MailboxTest, EggsForALockedPetHoldBackTheWholeMail) {
    const auto locked = std::ranges::find_if(PetsList::Instance()->GetAllPetDatas(),
                                             [](const auto& pet) { return !pet->IsUnlocked(); });
    // Stops here if no pet is locked, since the iterator is dereferenced below.
    ASSERT_NE(locked, PetsList::Instance()->GetAllPetDatas().end());
    // The eggs lie past the four slots on screen.
    const std::string gifts =
        R"({"type": 0, "amount": 1}, {"type": 0, "amount": 1}, {"type": 0, "amount": 1}, {"type": 0, "amount": 1}, )" +
        fmt::format(R"({{"type": 1, "amount": 3, "petId": {}}})", (*locked)->ID());
    // The egg gift is the fifth, behind four that could be paid. The page must look at the whole
    // list, not at the gifts it has room to show.
    Receive({RemoteMail("locked", gifts)});
    const int diamonds = Player().Diamonds();
    Open(0);
    EXPECT_FALSE(ClaimButton().IsInteractable());
    // Called directly, past the disabled button: the page itself must refuse, and must not pay the
    // four diamond gifts that come before the eggs.
    Page().CollectMailGifts();
    EXPECT_EQ(Player().Diamonds(), diamonds);
}

}  // namespace
}  // namespace Game
