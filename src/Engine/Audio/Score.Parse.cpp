/*
 * Turns the text form of a score into voices and notes, or throws an error that names the file and
 * the line. A Reader takes the lines in order and appends to the score it was given: the name of a
 * wave opens a voice, and the words after it or on indented lines below set that voice or fill its
 * steps. After the last line each voice is checked for notes, and in music the shorter patterns
 * are repeated to the length of the longest. The first word that does not fit ends the parse, so
 * no half-read score is returned.
 */
#include "Engine/Audio/Score.h"

#include "Base/Errors.h"
#include "Base/Parse.h"
#include "Base/Reflection/Enum.h"
#include "Base/Text.h"

namespace Engine {
namespace {

using Base::FormatError;
using Voice = Score::Voice;

constexpr float kHighestFrequency = Score::kSampleRate / 2.0f;
constexpr float kLongestTime = 30;

// Ties a setting's word to the field it fills and to its range, both ends included. Once Voice has
// the float field, a new numeric setting needs only a row below.
struct Setting {
    std::string_view name;
    float Voice::* field;
    float lowest;
    float highest;
};

// The lowest values above 0 keep later code from dividing by a step, attack, decay or release of
// 0. So a decay of 0, the default for none, cannot be written.
constexpr Setting kSettings[] = {
    {"volume", &Voice::volume, 0, 2},
    {"at", &Voice::at, 0, kLongestTime},
    {"step", &Voice::step, 0.001f, kLongestTime},
    {"attack", &Voice::attack, 0.0005f, kLongestTime},
    {"decay", &Voice::decay, 0.001f, kLongestTime},
    {"release", &Voice::release, 0.001f, kLongestTime},
    {"vibrato", &Voice::vibrato, 0, 12},
};

float ReadNumber(std::string_view text, float lowest, float highest) {
    const auto number = Base::TryParseFloat(text);
    // The range test is negated as a whole so that NaN, which fails both comparisons, is refused
    // too.
    if (!number || !(*number >= lowest && *number <= highest))
        throw FormatError("'{}' is not a number from {} to {}.", text, lowest, highest);
    return *number;
}

// There are no sharps or flats, which keeps everything in the game on one scale.
float ReadFrequency(std::string_view text) {
    if (!text.empty() && Base::IsAsciiDigit(text[0]))
        return ReadNumber(text, 1, kHighestFrequency);
    // A letter's place in the string is its semitone above C: C is 0, E is 4, A is 9 and B is 11.
    // The blanks keep the places of the missing sharps.
    const size_t semitone = text.size() == 2 ? std::string_view("C D EF G A B").find(text[0]) : std::string::npos;
    if (semitone == std::string::npos || !Base::IsAsciiDigit(text[1]))
        throw FormatError("'{}' is not a note: write C4 to B4 in any octave, without sharps or flats.", text);
    // C5 gives 12 + 0 - 9 = 3 semitones above A4, so 440 * 2^(3/12), about 523 Hz.
    const int aboveA4 = (text[1] - '4') * 12 + static_cast<int>(semitone) - 9;
    return 440 * std::exp2(static_cast<float>(aboveA4) / 12);
}

Score::Slide ReadSlide(std::string_view text) {
    const size_t arrow = text.find('>');
    const float from = ReadFrequency(text.substr(0, arrow));
    // Without an arrow the first part was the whole text, and the slide stays on one frequency.
    return {from, arrow == std::string::npos ? from : ReadFrequency(text.substr(arrow + 1))};
}

void ReadSetting(Voice& voice, std::string_view name, std::string_view value) {
    const auto* setting = std::ranges::find(kSettings, name, &Setting::name);
    if (setting != std::end(kSettings))
        voice.*setting->field = ReadNumber(value, setting->lowest, setting->highest);
    else if (name == "lowpass")
        voice.lowpass = ReadSlide(value);
    else if (name == "highpass")
        voice.highpass = ReadSlide(value);
    else
        throw FormatError("A voice has no setting '{}'.", name);
}

void ReadStep(Voice& voice, std::string_view word) {
    const auto now = static_cast<float>(voice.stepCount++);
    if (word == ".")
        return;
    if (word == "-") {
        for (Score::Note& note : voice.notes) {
            // A note is held on only if it ends where this step begins, so the notes of a chord
            // grow together. In "C4 - . -" the first dash makes the note 2 steps long; the last
            // one finds nothing that ends at step 3 and acts as a rest.
            if (note.start + note.steps == now)
                ++note.steps;
        }
    } else if (voice.wave == Score::Wave::Noise) {
        if (word != "x")
            throw FormatError("Noise has no pitch: write x in place of '{}'.", word);
        voice.notes.push_back({.start = now});
    } else {
        for (const std::string& pitch : Base::Split(word, '+'))
            voice.notes.push_back({.start = now, .pitch = ReadSlide(pitch)});
    }
}

class Reader {
public:
    explicit Reader(Score& score) : score(score) {}

    void ReadLine(std::string_view line) {
        std::vector<std::string> words = Base::SplitWords(line);
        words.erase(std::ranges::find_if(words, [](const std::string& word) { return word[0] == '#'; }), words.end());
        if (words.empty())
            return;
        // The raw line is tested, since splitting into words has already dropped the indent.
        if (Base::TrimStart(line).size() < line.size())
            ContinueVoice(words);
        else
            ReadStatement(words.front(), std::span(words).subspan(1));
    }

private:
    void ReadStatement(const std::string& word, std::span<const std::string> rest) {
        if (word == "tempo" && rest.size() == 1) {
            // A step is half a beat: tempo 120 gives 30 / 120 = 0.25 seconds. It counts for the
            // voices opened after this line, not for those above it.
            step = 30 / ReadNumber(rest[0], 20, 1000);
        } else if (word == "echo" && rest.size() == 2) {
            score.echoDelay = ReadNumber(rest[0], 0.01f, 2);
            score.echoLevel = ReadNumber(rest[1], 0, 0.7f);
        } else if (word == "once" && rest.empty()) {
            score.wraps = false;
        } else if (const auto wave = Base::TryParseEnum<Score::Wave>(word); wave && !Base::TryParseInt(word)) {
            score.voices.push_back({.wave = *wave, .step = step});
            ContinueVoice(rest);
        } else {
            throw FormatError("Expected a wave, 'tempo BEATS', 'echo SECONDS LEVEL' or 'once' at '{}'.", word);
        }
    }

    void ContinueVoice(std::span<const std::string> words) {
        if (score.voices.empty())
            throw FormatError("An indented line continues a voice, and there is none yet.");
        for (const std::string_view word : words) {
            if (const size_t equals = word.find('='); equals != std::string::npos)
                ReadSetting(score.voices.back(), word.substr(0, equals), word.substr(equals + 1));
            else if (word != "|")
                ReadStep(score.voices.back(), word);
        }
    }

    Score& score;
    float step = Voice().step;
};

float PatternLength(const Voice& voice) {
    return static_cast<float>(voice.stepCount) * voice.step;
}

// With equal steps, a pattern of 16 against a longest of 64 gives 4 times: three copies are added,
// their starts moved by 16, 32 and 48 steps. The tolerance of 0.001 takes up the rounding of the
// float division.
void RepeatToFill(Voice& voice, float seconds) {
    const float times = seconds / PatternLength(voice);
    if (std::abs(times - std::round(times)) > 0.001f)
        throw FormatError("This voice's {} steps do not go evenly into the longest voice's {:g}.", voice.stepCount,
                          seconds / voice.step);
    // A copy, because the loop appends to voice.notes, which may move the notes it would be
    // reading.
    const std::vector<Score::Note> pattern = voice.notes;
    const int patternSteps = voice.stepCount;
    for (long made = 1; made < std::lround(times); ++made) {
        for (Score::Note note : pattern) {
            note.start += static_cast<float>(voice.stepCount);
            voice.notes.push_back(note);
        }
        voice.stepCount += patternSteps;
    }
}

}  // namespace

Score Score::Parse(std::string_view text, Kind kind, std::string_view file) {
    Score score{.kind = kind, .wraps = kind == Kind::Music};
    std::vector<int> voiceLines;
    int line = 0;
    try {
        Reader reader(score);
        for (const std::string& content : Base::Split(text, '\n')) {
            ++line;
            reader.ReadLine(content);
            // A voice opened on this line gets its number here; on other lines the size is already
            // right and nothing changes.
            voiceLines.resize(score.voices.size(), line);
        }
        if (score.voices.empty())
            throw FormatError("There is no voice.");

        const float longest = PatternLength(std::ranges::max(score.voices, {}, PatternLength));
        for (size_t i = 0; i < score.voices.size(); ++i) {
            // The catch below reports whatever line holds, so it is set back to where this voice
            // began.
            line = voiceLines[i];
            if (score.voices[i].notes.empty())
                throw FormatError("This voice has no note.");
            if (kind == Kind::Music)
                RepeatToFill(score.voices[i], longest);
        }
    } catch (const FormatError& error) {
        throw FormatError("{}:{}: {}", file, line, error.what());
    }
    return score;
}

}  // namespace Engine
