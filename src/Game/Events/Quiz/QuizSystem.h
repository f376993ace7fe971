#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Game {

// Chooses the quiz questions that are on offer each day: the first two that the player has not answered.
class QuizSystem : public Engine::Behaviour {
public:
    static constexpr size_t kActiveQuestionCount = 2;

    void RefreshActiveQuestions();
    // For the start of an event. A full pair stays, answered or not.
    void OnTLEStart();
    void Cheat_ForceRefreshActiveQuestions() { RefreshActiveQuestions(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    DESCRIBE(QuizSystem, Engine::Behaviour)
};

}  // namespace Game
