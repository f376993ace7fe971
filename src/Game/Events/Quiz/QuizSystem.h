#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Game {

// Chooses the quiz questions that are on offer: the first two that the player has not answered.
class QuizSystem : public Engine::Behaviour {
public:
    static constexpr size_t kActiveQuestionCount = 2;

    // For each new connection day.
    void RefreshActiveQuestions();
    // For the start of an event. A full pair stays, answered or not.
    void OnTLEStart();
    void Cheat_ForceRefreshActiveQuestions() { RefreshActiveQuestions(); }

    DESCRIBE(QuizSystem, Engine::Behaviour)
};

}  // namespace Game
