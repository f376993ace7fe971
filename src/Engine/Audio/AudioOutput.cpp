#include "Engine/Audio/AudioOutput.h"

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Base/Maths.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/Score.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Scene.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <cstdlib>
#include <future>

namespace Engine {
namespace {

using Samples = std::vector<int16_t>;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// The ALSA library that OpenAL loads writes each failed attempt too.
void QuietenAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    // Left open, as OpenAL leaves the same library open after it: the handler is the library's, for the process.
    if (void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_GLOBAL)) {
        if (auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
            setHandler(&IgnoreAlsaError);
    }
}

class Buffer {
public:
    // The silence is no part of the loop.
    Buffer(const Samples& samples, int silence) {
        Samples padded(silence);
        padded.insert(padded.end(), samples.begin(), samples.end());
        alGenBuffers(1, &name);
        alBufferData(name, AL_FORMAT_MONO16, padded.data(), static_cast<ALsizei>(padded.size() * sizeof(int16_t)),
                     Score::kSampleRate);
        const ALint loopPoints[] = {silence, static_cast<ALint>(padded.size())};
        alBufferiv(name, AL_LOOP_POINTS_SOFT, loopPoints);
    }
    Buffer(const Buffer&) = delete;
    ~Buffer() { alDeleteBuffers(1, &name); }

    ALuint name = 0;
};

struct Recording {
    bool IsReady() const { return samples.wait_for(std::chrono::seconds(0)) != std::future_status::timeout; }

    std::shared_future<Samples> samples;
    std::shared_ptr<Buffer> buffer;
};

// The device's side of one take of a source.
class Voice {
public:
    Voice(AudioSource& source, uint32_t take, std::shared_ptr<Buffer> played)
        : source(source), take(take), buffer(std::move(played)) {
        alGenSources(1, &name);
        alSourcei(name, AL_BUFFER, static_cast<ALint>(buffer->name));
    }
    Voice(const Voice&) = delete;
    ~Voice() { alDeleteSources(1, &name); }

    void FollowSource() const {
        alSourcef(name, AL_GAIN, source->Gain());
        alSourcef(name, AL_PITCH, std::max(source->pitch, 0.0f));
        alSourcei(name, AL_LOOPING, source->loop);
    }

    bool IsSounding() const {
        ALint state = AL_STOPPED;
        alGetSourcei(name, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

    Ref<AudioSource> source;
    uint32_t take;
    std::shared_ptr<Buffer> buffer;
    ALuint name = 0;
};

// Many sounds that fall on one frame add up to more than full scale, and the limiter rounds that off. The game uses no
// effects, so its voices carry no sends to them: each of the context's voices would keep the state of two, 0.8 MB.
constexpr ALCint kSpeakersFormat[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_MAX_AUXILIARY_SENDS, 0, 0};
constexpr ALCint kLoopbackFormat[] = {ALC_OUTPUT_LIMITER_SOFT,
                                      ALC_TRUE,
                                      ALC_MAX_AUXILIARY_SENDS,
                                      0,
                                      ALC_FORMAT_CHANNELS_SOFT,
                                      ALC_MONO_SOFT,
                                      ALC_FORMAT_TYPE_SOFT,
                                      ALC_FLOAT_SOFT,
                                      ALC_FREQUENCY,
                                      Score::kSampleRate,
                                      0};

void CloseContext(ALCcontext* context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

int ToSamples(double seconds) {
    return Base::RoundToInt(seconds * Score::kSampleRate);
}

}  // namespace

struct AudioOutput::Mix {
    // Music is synthesised beside the frames. A sound takes a millisecond or two, and must not be late.
    Recording& RecordingOf(const AudioClip& clip) {
        const std::shared_ptr<const Score>& score = clip.GetScore();
        Recording& recording = recordings[score];
        if (!recording.samples.valid()) {
            const bool isBeside = score->kind == Score::Kind::Music && !isLoopback;
            recording.samples = std::async(isBeside ? std::launch::async : std::launch::deferred,
                                           [score] { return score->Synthesise(); });
        }
        return recording;
    }

    // Whether a play of the clip behind the silence given can start in this frame. Starts what it waits for.
    bool IsReady(const AudioClip& clip, int silence) {
        if (const auto found = recordings.find(clip.GetScore());
            silence == 0 && found != recordings.end() && found->second.buffer)
            return true;
        return RecordingOf(clip).IsReady();
    }

    std::shared_ptr<Buffer> BufferOf(const AudioClip& clip, int silence) {
        Recording& recording = recordings[clip.GetScore()];
        if (silence == 0 && recording.buffer)
            return recording.buffer;
        auto buffer = std::make_shared<Buffer>(RecordingOf(clip).samples.get(), silence);
        if (silence == 0)
            recording.buffer = buffer;
        return buffer;
    }

    int64_t KeptSampleCount() const {
        int64_t count = 0;
        for (const auto& [score, recording] : recordings) {
            // Not yet synthesised, a deferred recording keeps nothing.
            if (recording.samples.valid() &&
                recording.samples.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
                count += std::ssize(recording.samples.get());
        }
        return count;
    }

    bool isLoopback = false;
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&CloseContext)> context{nullptr, CloseContext};
    std::map<std::shared_ptr<const Score>, Recording> recordings;
    std::map<const AudioSource*, Voice> voices;
};

void QuietenSoundLibrary() {
    setenv("ALSOFT_LOGLEVEL", "0", 0);
}

AudioOutput::AudioOutput(Device kind) : mix(std::make_unique<Mix>()) {
    mix->isLoopback = kind == Device::Loopback;
    if (!mix->isLoopback)
        QuietenAlsa();
    mix->device.reset(mix->isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
    if (mix->device)
        mix->context.reset(alcCreateContext(mix->device.get(), mix->isLoopback ? kLoopbackFormat : kSpeakersFormat));
    if (!mix->context || !alcMakeContextCurrent(mix->context.get())) {
        Base::Log::Warning("There is no audio device: the game runs silent.");
        mix.reset();
        return;
    }
    Runtime::onPresent.Add(this, &AudioOutput::FollowSources);
}

AudioOutput::~AudioOutput() {
    Runtime::onPresent.RemoveAll(this);
}

void AudioOutput::SetPaused(bool isPaused) {
    if (mix && !mix->isLoopback)
        (isPaused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(mix->device.get());
}

int64_t AudioOutput::KeptSampleCount() const {
    return mix ? mix->KeptSampleCount() : 0;
}

std::vector<float> AudioOutput::Render(int sampleCount) {
    if (!mix || !mix->isLoopback)
        throw Base::InvalidOperationError("Only an open loopback device renders.");
    std::vector<float> samples(sampleCount);
    alcRenderSamplesSOFT(mix->device.get(), samples.data(), sampleCount);
    return samples;
}

void AudioOutput::FollowSources() {
    DropStaleVoices();
    for (const auto& [source, voice] : mix->voices)
        voice.FollowSource();
    StartVoices();
}

void AudioOutput::DropStaleVoices() {
    std::erase_if(mix->voices, [](const auto& entry) {
        const Voice& voice = entry.second;
        if (!voice.source || voice.source->take != voice.take)
            return true;
        return voice.source->state == AudioSource::State::Ended ? !voice.IsSounding() : !voice.source->IsPlaying();
    });
}

void AudioOutput::StartVoices() {
    const auto silenceOf = [](const AudioSource& source) {
        return ToSamples(source.delay * std::max(source.pitch, 0.0f));
    };
    std::vector<AudioSource*> starting;
    bool isMusicReady = true;
    Scene::ForEach<AudioSource>([&](AudioSource& source) {
        if (source.IsPlaying() && source.clip && !mix->voices.contains(&source)) {
            starting.push_back(&source);
            isMusicReady &= mix->IsReady(*source.clip, silenceOf(source));
        }
    });

    std::vector<ALuint> names;
    std::vector<std::shared_ptr<const Score>> music;
    for (AudioSource* source : starting) {
        // An intro and its loop keep in step only when one call starts them both.
        if (!isMusicReady && source->clip->GetScore()->kind == Score::Kind::Music)
            continue;
        // A delay is silence ahead of the clip. That cannot lead into its middle, for which the frames do the waiting.
        if (source->delay > 0 && source->position > 0)
            continue;
        const int silence = silenceOf(*source);
        const Voice& voice =
            mix->voices.try_emplace(source, *source, source->take, mix->BufferOf(*source->clip, silence)).first->second;
        voice.FollowSource();
        alSourcei(voice.name, AL_SAMPLE_OFFSET, ToSamples(source->position));
        names.push_back(voice.name);
        if (source->clip->GetScore()->kind == Score::Kind::Music)
            music.push_back(source->clip->GetScore());
    }
    if (!names.empty())
        alSourcePlayv(static_cast<ALsizei>(names.size()), names.data());
    // A piece of music is megabytes of samples, which the device has copied: a later play that finds no buffer with its
    // silence synthesises it again, beside the frames, as its first play did.
    for (const std::shared_ptr<const Score>& score : music)
        mix->recordings[score].samples = {};
}

}  // namespace Engine
