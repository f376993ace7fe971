/*
 * Leaves small traces of an object's life: quits are counted in the preferences, focus gained in a
 * field, and destruction is logged as an error if lastWords holds text.
 */
#include "Base/Log.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Time.h"

namespace Play {

// Something for the driver's own tests to look at, with no game around it.
class Probe : public Engine::Behaviour {
    void OnQuit() override { Engine::Preferences::SetInt("quits", Quits() + 1); }
    // The bool adds 1 or 0, so losing focus leaves the count as it was.
    void OnFocus(bool hasFocus) override { returns += hasFocus; }
    void OnDestroy() override {
        if (!lastWords.empty())
            Base::Log::Error(lastWords);
    }

    int Quits() const { return Engine::Preferences::GetInt("quits"); }
    Base::DateTime Now() const { return Engine::Time::Now(); }
    void SetComplaint(const std::string& text) { Base::Log::Error(text); }

    int count = 3;
    int returns = 0;
    std::string lastWords;

    DESCRIBE(Probe, Engine::Behaviour, count, returns, lastWords, Quits, Now, SetComplaint)
};

REGISTER(Probe)

}  // namespace Play
