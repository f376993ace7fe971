/*
 * Compares the current UTC time with two cached dates when the object is created, and shows or
 * hides the splash canvas by its alpha.
 */
#include "Game/UI/Events/UI_SplashScreenTLE.h"

#include "Engine/Rendering/Sprite.h"
#include "Engine/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Game/Events/TLEManager.h"

namespace Game {

REGISTER(UI_SplashScreenTLE)

void UI_SplashScreenTLE::CheckShouldShow() {
    const Base::DateTime now = Engine::Time::UtcNow();
    const Base::DateTime start = TLEManager::ReadCachedDate(TLEManager::kCachedStartDateKey);
    const Base::DateTime end = TLEManager::ReadCachedDate(TLEManager::kCachedEndDateKey);
    // Both bounds are exclusive, so a time equal to the start or the end hides the dress.
    Show(start < now && now < end);
}

void UI_SplashScreenTLE::Show(bool show) {
    m_CanvasGroup->SetAlpha(show ? 1 : 0);
    const auto dress = [](const std::vector<Engine::Ref<Engine::Image>>& images, const auto& sprite) {
        for (const auto& image : images)
            image->SetSprite(sprite);
    };
    // The images get their sprites even when hidden; the alpha alone decides what is seen, and
    // Shown reads it back.
    dress(m_firstEventImage, m_firstTLESprite);
    dress(m_secondEventImage, m_secondTLESprite);
    dress(m_thirdEventImage, m_thirdTLESprite);
}

bool UI_SplashScreenTLE::Shown() const {
    return m_CanvasGroup->Alpha() > 0;
}

}  // namespace Game
