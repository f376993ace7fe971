#pragma once

#include "Engine/Audio/AudioClip.h"

namespace Hollowpine {

// A piece of music: an intro that is played once, then a loop. Either may be missing.
class CustomMusic : public Engine::Asset {
public:
    const std::string& Title() const { return _title; }
    Base::Ref<Engine::AudioClip> IntroAudio() const { return _introAudio; }
    Base::Ref<Engine::AudioClip> LoopAudio() const { return _loopAudio; }

private:
    std::string _title;
    Base::OptionalRef<Engine::AudioClip> _introAudio;
    Base::OptionalRef<Engine::AudioClip> _loopAudio;

    DESCRIBE(CustomMusic, Engine::Asset, _title, _introAudio, _loopAudio)
};

// A music's id is its place here.
class MusicsList : public Engine::Asset {
public:
    const std::vector<Base::Ref<CustomMusic>>& Musics() const { return _musics; }

private:
    std::vector<Base::Ref<CustomMusic>> _musics;

    DESCRIBE(MusicsList, Engine::Asset, _musics)
};

}  // namespace Hollowpine
