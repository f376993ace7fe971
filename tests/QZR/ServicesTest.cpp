/*
 * Checks that services are built from a JSON asset of bindings, introduced to each other and found
 * again by type, and also covers the assembly scanner, integer roots and saved preferences. The
 * service types below form a small dependency: a clock asks the provider for a bell once it is
 * told that the services are ready. A binding test fills the asset first, then lets start-up read
 * it, and finally looks at what ServiceProvider hands out.
 */
#include "Base/Base64.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Storage/Preferences.h"
#include "QZR/Core/CoreMath.h"
#include "QZR/PlayerPrefsDataSaver.h"
#include "QZR/Reflection/AssemblyScanner.h"
#include "QZR/Services/DynamicServiceManager.h"
#include "QZR/Services/DynamicServicesAsset.h"
#include "QZR/Services/IService.h"
#include "QZR/Services/ServiceRef.h"
#include "Support/Base/ExpectedLog.h"
#include "Support/Engine/EngineTest.h"

#include <gmock/gmock.h>

namespace QZR {
namespace {

struct IClock : IService {
    DESCRIBE(IClock, IService)
};
struct IBell : IService {
    DESCRIBE(IBell, IService)
};
struct Bell : IBell {
    void OnAllServicesReady() override {}
};
struct Clock : IClock {
    // The lookup waits for this call because a clock may be made before the bell it needs. The
    // first test reads the field to see that the bell was there in time.
    void OnAllServicesReady() override { bell = ServiceProvider::GetService<IBell>(); }

    Base::Ref<IBell> bell;

    DESCRIBE(Clock, IClock)
};
struct Watch : Clock {};
REGISTER(IClock)
REGISTER(IBell)
REGISTER(Bell)
REGISTER(Clock)
REGISTER(Watch)

using Services = Testing::EngineTest;

TEST_F(Services, AreMadeFromTheirBindingsAndThenIntroduced) {
    // Taken before any clock exists and read again after the restart, so the same ref must first
    // be empty and later find the service: an early miss must not stick.
    const ServiceRef<IClock> early;
    EXPECT_FALSE(early.Value());
    // IClock is bound twice, to Watch at position 0 and to Clock at position 1. The first binding
    // is kept. Gong is registered nowhere in this file, so start-up must leave the Android list
    // alone and take the bell from the Linux one.
    WriteAsset("data/DynamicServices.json", R"({
        "type": "DynamicServicesAsset",
        "servicesForAllPlatforms": [
            {"serviceInterface": "IClock", "serviceType": "Watch"},
            {"serviceInterface": "IClock", "serviceType": "Clock"}],
        "servicesForPlatforms": [
            {"platform": "Android", "bindings": [{"serviceInterface": "IBell", "serviceType": "Gong"}]},
            {"platform": "Linux", "bindings": [{"serviceInterface": "IBell", "serviceType": "Bell"}]}]})");
    // Set before the restart, because the error is logged while the restart reads the bindings.
    Testing::ExpectError("Removing duplicated interface IClock 0 1");
    Restart();

    const Base::Ref<Watch> watch = ServiceProvider::GetService<Watch>();
    EXPECT_TRUE(watch->bell);
    EXPECT_TRUE(early.Value() == watch);
    // A Watch is also a Clock, so asking for the base class finds it. IService is a base of every
    // service too, yet asking for that yields nothing.
    EXPECT_TRUE(ServiceProvider::GetService<Clock>() == watch);
    EXPECT_FALSE(ServiceProvider::GetService<IService>());
    // The service bound to IClock is a Watch and not a Bell, so a ref that names both types stays
    // empty.
    EXPECT_FALSE((ServiceRef<IClock, Bell>().Value()));

    // A later service for an interface that is already taken does not replace the first.
    ServiceProvider::AddService(typeid(IClock), std::make_shared<Clock>());
    EXPECT_TRUE(ServiceProvider::GetService<IClock>() == watch);
}

TEST_F(Services, AreReportedOnlyWhenTheSettingIsOnAndNamed) {
    ServiceProvider::AddService(typeid(IBell), std::make_shared<Bell>());
    const auto reports = [] {
        // Counts the info lines that equal the whole report, so a partial or altered report would
        // count as none.
        return std::ranges::count(Testing::Logged(Base::Log::Level::Info), ServiceProvider::Report());
    };
    // The right name with the setting off, then the wrong name with it on, must both stay silent.
    // Only the third call meets both conditions.
    DynamicServiceManager::ReportServicesAtStart("reportServicesAtStart");
    EXPECT_EQ(reports(), 0) << "the setting is off";
    DynamicServiceManager::reportServicesAtStart = true;
    DynamicServiceManager::ReportServicesAtStart("another setting");
    EXPECT_EQ(reports(), 0);
    DynamicServiceManager::ReportServicesAtStart("reportServicesAtStart");
    // The setting is static, so it is put back before the next check to keep it from leaking into
    // other tests.
    DynamicServiceManager::reportServicesAtStart = false;
    EXPECT_EQ(reports(), 1);
    EXPECT_NE(ServiceProvider::Report().find("IBell"), std::string::npos);
}

TEST_F(Services, OneThatCannotBeMadeStopsTheStart) {
    auto& asset = Engine::Assets::Load<DynamicServicesAsset>(DynamicServiceManager::kAssetName);
    // An interface bound to itself cannot be made. It comes before the valid Bell binding, so the
    // failure must leave IBell without a service as well.
    asset.AddBinding(Base::TypeOf<IClock>(), Base::TypeOf<IClock>());
    asset.AddBinding(Base::TypeOf<Bell>(), Base::TypeOf<IBell>());
    EXPECT_THROW(DynamicServiceManager::AppAwake(), Base::InvalidOperationError);
    EXPECT_FALSE(ServiceProvider::GetService<IBell>());
}

TEST(AssemblyScanner, RunsEachProcessorInOneScanOnly) {
    std::string calls;
    // Wraps an action as a processor that reacts to Bell alone. However many types a scan visits,
    // the action then adds at most one word per scan.
    const auto onBell = [](std::function<void()> action) {
        return [action](const Base::Type& type) {
            if (*type.id == typeid(Bell))
                action();
        };
    };
    // The filter turns away the assembly that Bell is in, so "filtered" must never show up.
    AssemblyScanner::Register(onBell([&] { calls += "filtered "; }), [](auto assembly) { return assembly == "QZR"; });
    // Registers and scans again from inside a running scan. "done" follows "first" although it is
    // asked for earlier, so the nested scan's callback waits for the running scan to finish. The
    // late processor runs in the next scan, where the first one does not run again.
    AssemblyScanner::Register(onBell([&] {
        AssemblyScanner::Register(onBell([&] { calls += "late "; }));
        AssemblyScanner::Scan([&] { calls += "done "; });
        calls += "first ";
    }));
    AssemblyScanner::Scan();
    EXPECT_EQ(calls, "first done ");
    AssemblyScanner::Scan();
    EXPECT_EQ(calls, "first done late ");
}

TEST(CoreMath, TakesWholeRoots) {
    // Roots are rounded down: 15 gives 3. For INT64_MAX, 3037000499 squared still fits, while
    // 3037000500 squared would be 9223372037000250000 and overflow.
    const std::pair<int64_t, int64_t> cases[] = {{0, 0}, {1, 1}, {2, 1}, {15, 3}, {16, 4}, {INT64_MAX, 3037000499}};
    for (const auto& [number, root] : cases)
        EXPECT_EQ(CoreMath::LongSqrt(number), root);
}

using PreferenceObjects = Testing::EngineTest;

TEST_F(PreferenceObjects, ComeBackAsWhatTheyWere) {
    using namespace PlayerPrefsDataSaver::Save;
    using namespace Engine::Preferences;
    using namespace std::string_view_literals;
    EXPECT_FALSE(ZipGetData<std::string>("key"));

    const std::string text(5000, 'a');
    const size_t size = ZipSaveData("key", text);
    const std::string stored = Base::Base64::Decode(GetString("key"));
    // The returned size counts the packed bytes before Base64 makes them longer.
    EXPECT_EQ(size, stored.size());
    // Extra zero bytes behind the packed data must not disturb reading.
    SetString("key", Base::Base64::Encode(stored + std::string(9, '\0')));
    EXPECT_EQ(ZipGetData<std::string>("key"), text);
    // Asking for another type than the one stored gives an empty result, just like a missing key,
    // and does not throw.
    EXPECT_FALSE(ZipGetData<Base::VariantDictionary>("key"));

    SaveData("key", "hi");
    // The sv suffix keeps the zero bytes in the literal. Without it the text would end at its very
    // first byte.
    EXPECT_EQ(Base::Base64::Decode(GetString("key")), "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0\6\1\0\0\0\2hi\x0B"sv);
    // SaveData does not compress, so the zip reader meets data it cannot unpack and throws instead
    // of returning an empty result.
    EXPECT_THROW(ZipGetData<std::string>("key"), Base::FormatError);
}

}  // namespace

}  // namespace QZR
