// The older copy of the save in the app platform's documents, and the device id popup, in the whole game against its
// own service.
#include "Base/Files.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Controls/InputField.h"
#include "Game/Core/ProgramTest.h"
#include "Game/Data/Saving/EncryptExtension.h"
#include "Game/Data/Saving/SaveManager.h"
#include "Game/Online/AuthentificationManager.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/Settings/Popup_Settings.h"
#include "Game/Popups/System/Popup_CloseApp.h"
#include "Game/Popups/System/Popup_LoadFromCloud.h"
#include "Game/Popups/System/Popup_TypeDeviceID.h"
#include "Game/Popups/System/Popup_Waiting.h"
#include "Services/Faults/Faults.h"
#include "Support/Base/ExpectedLog.h"

namespace Game {
namespace {

// Each test starts with the game already booted. The transport is set before Boot, so that the
// requests of the start itself already go to the game's own service.
class OldSavesTest : public ProgramTest {
protected:
    OldSavesTest() {
        Services::Http::SetTransport({});
        Boot();
    }

    static AuthentificationManager& Authentication() { return *AuthentificationManager::Instance(); }
    static SaveManager& Saves() { return *SaveManager::Instance(); }

    // The routine runs on the manager and advances with the frames that RunUntil runs, until its
    // handle reports the end.
    void RunToEnd(Engine::Routine routine) {
        const Engine::RoutineHandle handle = Authentication().StartRoutine(std::move(routine));
        RunUntil([&] { return !handle.IsRunning(); });
    }

    // The optional tells "no answer yet" from an answer of false. A failed ASSERT here leaves only
    // this helper, and the calling test goes on.
    void SaveDocuments() {
        std::optional<bool> saved;
        Saves().SaveAllDataToDocStore([&](bool success) { saved = success; });
        RunUntil([&] { return saved.has_value(); });
        ASSERT_TRUE(*saved);
    }

    // A popup that is inactive or already closing counts as gone, so tests can wait for one to
    // leave as well as to appear. Only the first of its type is looked at.
    template <class T>
    static Base::Ref<T> Shown() {
        const auto popup = Engine::Scene::FindFirst<T>();
        return popup && popup->Owner().IsActiveInHierarchy() && !popup->IsClosing() ? popup : nullptr;
    }
};

TEST_F(OldSavesTest, TheDocumentsComeBackAsWrittenAndTheRecoveryAppliesAndSavesThem) {
    // The documents belong to the platform's user, so the sign-in has to come before the save.
    RunToEnd(Authentication().HandleAppPlatformAuthentification({}));
    Player().SetDiamonds(4321);
    SaveDocuments();
    const SaveDictionary appData = App().GetDictionaryToSerialize();

    std::optional<DataInstance> loaded;
    Saves().LoadAllDataFromAppPlatform([&](std::optional<DataInstance> data) { loaded = std::move(data); }, {});
    RunUntil([&] { return loaded.has_value(); });
    // The platform keeps no order of keys.
    const auto sorted = [](const SaveDictionary& dictionary) {
        // The map puts both sides into key order, so that only keys and values are compared.
        std::map<std::string, std::string> entries;
        for (const auto& [key, value] : dictionary)
            entries[key] = value.ToString();
        return entries;
    };
    EXPECT_EQ(sorted(*loaded->appData), sorted(appData));
    EXPECT_EQ(loaded->allPlayerData->Find("diamonds")->ToString(), "4321");

    // A different amount in the running game, so that the 4321 found later can only have come from
    // the documents.
    Player().SetDiamonds(5);
    auto& settings = PopupManager::Instance()->OpenPopup<Popup_Settings>();
    RunSeconds(0.3);
    // This only fetches the copy and offers it. Nothing is applied until LoadData is called on the
    // popup that appears.
    settings.RecoverOldData();
    RunUntil([] { return Shown<Popup_LoadFromCloud>() != nullptr; });
    EXPECT_FALSE(Shown<Popup_Waiting>());
    Shown<Popup_LoadFromCloud>()->LoadData();
    // The popup that asks to close the game marks the end of the recovery, so the amount is read
    // after it.
    RunUntil([] { return Shown<Popup_CloseApp>() != nullptr; });
    EXPECT_EQ(Player().Diamonds(), 4321);
    EXPECT_EQ(Authentication().AppPlatformUserId(), "") << "Signed out of the platform.";
    Saves().SaveImmediate();
    // The file on disk is compressed and encrypted, so it is decoded before the look-up. It shows
    // that the recovered amount was written, and not the 5 of before.
    const auto file = EncryptExtension::BinaryDecompressAndDecrypt(Base::Files::Read(Player().SavePath()));
    EXPECT_EQ(file->Find("diamonds")->ToString(), "4321");
}

TEST_F(OldSavesTest, ARecoveryThatFindsNoCopyTellsSoAndChangesNothing) {
    Player().SetDiamonds(17);
    auto& settings = PopupManager::Instance()->OpenPopup<Popup_Settings>();
    RunSeconds(0.3);
    settings.RecoverOldData();
    // No offer appears in this case, so the closing of the settings is what tells that the search
    // has ended.
    RunUntil([] { return Shown<Popup_Settings>() == nullptr; });
    EXPECT_FALSE(Shown<Popup_LoadFromCloud>());
    EXPECT_FALSE(Shown<Popup_Waiting>());
    EXPECT_EQ(Player().Diamonds(), 17);
}

TEST_F(OldSavesTest, TheDeviceIdPopupSignsOutAndInAndLoadsOnlyTheSignedInAccountsSave) {
    auto& popup = PopupManager::Instance()->OpenPopup<Popup_TypeDeviceID>();
    RunSeconds(0.3);
    Engine::Ref<Engine::Button> load;
    // The button is picked by the name of its object, since the type alone does not say which one
    // it is.
    for (const auto& button : popup.Owner().GetAllInChildren<Engine::Button>()) {
        if (button->Owner().Name() == "loadButton")
            load = button;
    }
    const auto input = popup.Owner().GetAllInChildren<Engine::InputField>().at(0);
    EXPECT_FALSE(load->IsInteractable());

    // An empty clipboard leaves the field empty. The button then follows the text: "1" enables it,
    // clearing the text disables it, and a pasted id enables it just as a typed one does.
    Engine::Input::SetClipboard("");
    popup.PasteFromClipboard();
    EXPECT_EQ(input->Text(), "");
    input->SetText("1");
    EXPECT_TRUE(load->IsInteractable());
    input->SetText("");
    EXPECT_FALSE(load->IsInteractable());
    Engine::Input::SetClipboard("100000099");
    popup.PasteFromClipboard();
    EXPECT_EQ(input->Text(), "100000099");
    EXPECT_TRUE(load->IsInteractable());

    Player().SetDiamonds(33);
    // Two calls with no frame between them, like a double tap. The second must not open another
    // waiting popup.
    popup.LoadFromDeviceID();
    popup.LoadFromDeviceID();
    // Applies the same test as Shown but counts over all of them, because Shown looks at the first
    // one alone and could not tell one from two.
    EXPECT_EQ(std::ranges::count_if(Engine::Scene::FindAll<Popup_Waiting>(),
                                    [](const Base::Ref<Popup_Waiting>& waiting) {
                                        return waiting->Owner().IsActiveInHierarchy() && !waiting->IsClosing();
                                    }),
              1);
    RunUntil([&] { return !popup.IsLoading(); });
    EXPECT_FALSE(Shown<Popup_Waiting>());
    EXPECT_NE(Authentication().AppPlatformUserId(), "") << "Signed in again.";
    // The amount was set just before the load, so a save applied from the other account would have
    // replaced it.
    EXPECT_EQ(Player().Diamonds(), 33) << "Nothing is applied.";
}

}  // namespace
}  // namespace Game
