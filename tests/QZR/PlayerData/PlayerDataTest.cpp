/*
 * Checks how player data is kept apart by profile on top of the engine's preferences. PlayerData
 * turns a key and a profile index into a prefixed preference key and keeps a list of each
 * profile's keys, which lets it delete a profile whole. The fixture records the profile events in
 * order, and the tests compare that record with the raw preferences. The last two tests cover the
 * saved-value wrappers, which hold a value in memory and write through to the same store.
 */
#include "QZR/PlayerData/PlayerData.h"

#include "Base/Errors.h"
#include "Engine/Storage/Preferences.h"
#include "QZR/Events/OrbixEventSystem.h"
#include "QZR/PlayerData/PlayerDataEvents.h"
#include "QZR/PlayerData/SavedType.h"
#include "Support/Engine/EngineTest.h"

#include <gmock/gmock.h>

namespace QZR {
namespace {

namespace Prefs = Engine::Preferences;
using testing::ElementsAre;
using testing::IsEmpty;

// Writes each event down as text, so one comparison checks the kind, the index and the order
// together.
struct ProfileEar : Base::Object {
    void Selected(int index) { heard.push_back(fmt::format("selected {}", index)); }
    void Deleted(int index) { heard.push_back(fmt::format("deleted {}", index)); }
    void Created(int index) { heard.push_back(fmt::format("created {}", index)); }
    void Renamed(int index) { heard.push_back(fmt::format("renamed {}", index)); }

    std::vector<std::string> heard;
};

class Profiles : public Testing::EngineTest {
protected:
    Profiles() {
        const EventSystemRef<PlayerDataEventContainer> system;
        // The listeners are bound to the fixture's own ear, a member, so it already exists when
        // this body runs.
        const auto events = system.RegisterContext(&ear);
        events->onProfileSelected.AddListener({&ear, &ProfileEar::Selected});
        events->onProfileDeleted.AddListener({&ear, &ProfileEar::Deleted});
        events->onProfileCreated.AddListener({&ear, &ProfileEar::Created});
        events->onProfileRenamed.AddListener({&ear, &ProfileEar::Renamed});
    }

    // Hands over the record and empties it, so each call covers just the events since the last
    // one. A bare call discards what the setup caused.
    std::vector<std::string> Heard() { return std::exchange(ear.heard, {}); }

    ProfileEar ear;
};

TEST_F(Profiles, AFreshDeviceUsesTheBareKeys) {
    EXPECT_EQ(PlayerData::CurrentProfileIndex(), 0);
    EXPECT_EQ(PlayerData::ProfilesCount(), 0);
    EXPECT_FALSE(PlayerData::HasProfile(0));
    // Profile 0 has no prefix: its values and its key list sit under the bare names.
    PlayerData::SaveInt("Score", 4);
    EXPECT_EQ(Prefs::GetInt("Score"), 4);
    EXPECT_EQ(Prefs::GetString("PROFILE_KEYS"), "Score");
    PlayerData::SetProfileName(0, "Main");
    EXPECT_TRUE(PlayerData::HasProfile(0));
    // The index is padded to at least two digits but not cut: 3 gives 03 and 100 stays 100. A
    // negative index gets no prefix, just like profile 0.
    EXPECT_EQ(PlayerData::GetKeyForProfile("Score", 3), "Profile_03Score");
    EXPECT_EQ(PlayerData::GetKeyForProfile("Score", 12), "Profile_12Score");
    EXPECT_EQ(PlayerData::GetKeyForProfile("Score", 100), "Profile_100Score");
    EXPECT_EQ(PlayerData::GetKeyForProfile("Score", -1), "Score");
}

TEST_F(Profiles, KeepEachProfilesKeysApartAndDeleteOneWhole) {
    PlayerData::CreateProfile(1, "A");
    // Creating a profile does not select it; that is a separate step with an event of its own.
    PlayerData::SetCurrentProfileIndex(1);
    // The name is set before the creation is announced, so a listener to the creation can already
    // read it.
    EXPECT_THAT(Heard(), ElementsAre("renamed 1", "created 1", "selected 1"));
    PlayerData::SaveInt("Score", 5);
    PlayerData::SaveString("Title", "Ace");
    EXPECT_EQ(Prefs::GetString("Profile_01PROFILE_NAME"), "A");
    // Keys are joined with # in the order they were first saved. The profile's name is stored but
    // not listed.
    EXPECT_EQ(Prefs::GetString("Profile_01PROFILE_KEYS"), "Score#Title");
    EXPECT_EQ(Prefs::GetInt("Profile_01Score"), 5);
    EXPECT_EQ(Prefs::GetInt("PROFILE_COUNT"), 1);
    EXPECT_EQ(Prefs::GetInt("PROFILE_INDEX"), 1);

    PlayerData::CreateProfile(2, "B");
    PlayerData::SetCurrentProfileIndex(2);
    // The same key may hold a float in one profile and an int in another, because the prefix
    // separates them.
    PlayerData::SaveFloat("Score", 0.5f);
    EXPECT_EQ(PlayerData::LoadFloat("Score"), 0.5f);
    PlayerData::SetCurrentProfileIndex(1);
    EXPECT_EQ(PlayerData::LoadInt("Score"), 5);
    Heard();

    // Profile 1 is the current one. Deleting it sends no selection event and leaves the current
    // index at 1, though the profile is gone.
    PlayerData::DeleteProfile(1);
    EXPECT_THAT(Heard(), ElementsAre("deleted 1"));
    // The deletion must also take the key list and the name, neither of which is in the list
    // itself.
    for (const char* key : {"Profile_01Score", "Profile_01Title", "Profile_01PROFILE_KEYS", "Profile_01PROFILE_NAME"})
        EXPECT_FALSE(Prefs::HasKey(key)) << key;
    EXPECT_EQ(PlayerData::ProfilesCount(), 1);
    EXPECT_EQ(PlayerData::CurrentProfileIndex(), 1);
    EXPECT_EQ(Prefs::GetFloat("Profile_02Score"), 0.5f);
    EXPECT_EQ(PlayerData::GetRawProfileKeys(2), "Score");
    EXPECT_EQ(PlayerData::GetProfileName(2), "B");

    // The deleted profile's cached keys went with it: a key saved again is listed, and goes at the next deletion.
    PlayerData::CreateProfile(1, "A");
    // The current index is still 1, so this save lands in the new profile 1.
    PlayerData::SaveInt("Score", 6);
    EXPECT_EQ(PlayerData::GetRawProfileKeys(1), "Score");
    PlayerData::DeleteProfile(1);
    EXPECT_FALSE(Prefs::HasKey("Profile_01Score"));
}

TEST_F(Profiles, RecreatingAProfileDeletesItFirst) {
    PlayerData::CreateProfile(1, "A");
    Heard();
    PlayerData::CreateProfile(1, "A2");
    // The old profile goes first, so the count falls to 0 and returns to 1 instead of reaching 2.
    EXPECT_THAT(Heard(), ElementsAre("deleted 1", "renamed 1", "created 1"));
    EXPECT_EQ(PlayerData::ProfilesCount(), 1);
    // Setting the name it already has sends no event.
    PlayerData::SetProfileName(1, "A2");
    EXPECT_THAT(Heard(), IsEmpty());

    // Nothing selected profile 1 in this test, so the save goes to profile 0.
    PlayerData::SaveInt("Score", 1);
    // Deleting a key removes the value and also its entry in the profile's key list.
    PlayerData::Delete("Score");
    EXPECT_FALSE(PlayerData::HasKey("Score"));
    EXPECT_EQ(PlayerData::GetRawProfileKeys(0), "");

    // A profile that does not exist is reported with a warning, not an exception.
    PlayerData::DeleteProfile(7);
    EXPECT_THAT(Testing::Logged(Base::Log::Level::Warning), testing::Contains("Trying to delete inexisting profile 7"));
}

TEST_F(Profiles, ChecksNamesAcrossProfiles) {
    PlayerData::SetProfileName(1, "A");
    // A profile does not clash with itself: "A" is the present name of profile 1.
    EXPECT_TRUE(PlayerData::NameIsValid("A", 1, 3));
    EXPECT_TRUE(PlayerData::NameIsValid("B", 1, 3));
    EXPECT_FALSE(PlayerData::NameIsValid("", 1, 3));
    PlayerData::SetProfileName(2, "A");
    // The last argument bounds the search and is itself excluded: with 3, profile 2 is compared
    // and its "A" clashes; with 2 it is out of reach.
    EXPECT_FALSE(PlayerData::NameIsValid("A", 1, 3));
    EXPECT_TRUE(PlayerData::NameIsValid("A", 1, 2));
}

TEST_F(Profiles, KeepObjectsAsPlainValues) {
    Base::VariantDictionary stored;
    stored.Add("name", "Pip");
    stored.Add("level", 3);
    PlayerData::SaveObject("Pet", stored);
    const Base::VariantDictionary read = PlayerData::LoadObject("Pet");
    EXPECT_EQ(read.Find("name")->Get<std::string>(), "Pip");
    EXPECT_EQ(read.Find("level")->Get<int32_t>(), 3);
    // A missing key yields an empty dictionary, whereas stored text that cannot be decoded throws.
    EXPECT_TRUE(PlayerData::LoadObject("None").empty());
    Prefs::SetString("Bad", "not base64 at all!");
    EXPECT_THROW(PlayerData::LoadObject("Bad"), Base::Error);

    PlayerDataCloud cloud;
    // The cloud variant refuses both saving and looking up a key.
    EXPECT_THROW(cloud.SaveIntInternal("a", 1), Base::NotSupportedError);
    EXPECT_THROW(cloud.InternalHasKey("a"), Base::NotSupportedError);
}

TEST_F(Profiles, SavedValuesReadOnceAndWriteEachTime) {
    SavedInt count("Count", 7);
    EXPECT_EQ(count.Value(), 7);
    // Reading a default does not store it; the key appears with the first SetValue.
    EXPECT_FALSE(Prefs::HasKey("Count"));
    count.SetValue(9);
    EXPECT_EQ(Prefs::GetInt("Count"), 9);
    // A stored 2 reads as false, and the default of true is not used, because the key exists.
    Prefs::SetInt("Flag", 2);
    EXPECT_FALSE(SavedBool("Flag", true).Value());
    SavedFloat a("A", 1.5f);
    SavedFloat b("B", 1.5f);
    // Equality compares the values and ignores that the keys differ.
    EXPECT_TRUE(a.Equals(b));
    SavedString title("Title", "none");
    title.SetValue("Ace");
    // A second wrapper on the same key reads the stored "Ace", not its default.
    EXPECT_EQ(SavedString("Title", "none").Value(), "Ace");
    EXPECT_EQ(count.ToString(), "Count <color=#00FF00FF>9</color>");
}

TEST_F(Profiles, ProfileValuesReloadWhenTheProfileChanges) {
    ProfileInt score("Score", 3);
    EXPECT_EQ(score.Value(), 3);
    score.SetValue(8);
    PlayerData::CreateProfile(1, "A");
    PlayerData::SetCurrentProfileIndex(1);
    // The same object must drop the 8 it held for profile 0. Profile 1 has no Score yet, so the
    // default shows again.
    EXPECT_EQ(score.Value(), 3);
    // Incrementing writes at once, and to the current profile: 3 + 1 = 4, while the 8 of profile 0
    // is untouched.
    ++score;
    EXPECT_EQ(Prefs::GetInt("Profile_01Score"), 4);
    EXPECT_EQ(Prefs::GetInt("Score"), 8);
    PlayerData::SetCurrentProfileIndex(0);
    EXPECT_EQ(score.Value(), 8);

    const Base::DateTime when = Base::DateTime::Parse("2027-01-04T09:00:00");
    ProfileDate last("Last", Base::DateTime());
    EXPECT_EQ(last.Value(), Base::DateTime());
    last.SetValue(when);
    EXPECT_EQ(ProfileDate("Last", Base::DateTime()).Value(), when);
    PlayerData::SaveObject("Other", {});
    Base::VariantDictionary notADate;
    notADate.Add("level", 3);
    // This replaces the empty object saved just above under the same key.
    PlayerData::SaveObject("Other", notADate);
    // An object that is there but holds no date throws instead of falling back to the default.
    EXPECT_THROW(ProfileDate("Other", when).Value(), Base::CastError);

    ProfileBool flag("Flag", true);
    EXPECT_TRUE(flag.Value());
    EXPECT_EQ(flag.ToString(), "<color=#00FFFFFF>Flag</color> <color=#FF0000FF>true</color>");
}

}  // namespace
}  // namespace QZR
