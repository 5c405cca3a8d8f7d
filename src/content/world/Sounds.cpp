#include "content/world/Sounds.h"

#include "content/world/Entries.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Synth.h"
#include "engine/core/Strings.h"
#include "world/sound/SoundNames.h"

#include <map>
#include <ranges>

namespace Vardello::Content {

namespace {

using Sound::SoundEntry;
using Tones = std::vector<Tone>;

Tones ReadTones(const AssetNode& list)
{
    Tones tones;
    for (const AssetNode& tone : list.Items())
        tones.push_back(Tone::Read(tone));
    return tones;
}

/// Mixes the tones with their pitch multiplied by the ratio.
Synth Mix(const Tones& tones, float pitchRatio = 1)
{
    Synth synth;
    for (Tone tone : tones) {
        tone.frequency *= pitchRatio;
        tone.endFrequency *= pitchRatio;
        synth.Add(tone);
    }
    return synth;
}

SoundEntry ReadEffect(const AssetNode& node)
{
    node.AllowOnly({"tones", "drive", "volume", "pitchVariance", "volumeVariance", "lowPass"});
    if (!Sound::SoundNames::Contains(node.Key()))
        node.Fail("is not one of SoundNames");
    const auto render = [tones = ReadTones(node["tones"]), drive = node.Get<float>("drive", 0)] {
        Synth synth = Mix(tones);
        if (drive > 0)
            synth.Saturate(drive);
        return synth.Normalize().Samples();
    };
    return {.key = node.Key(),
            .clip = std::make_shared<AudioClip>(render),
            .volume = node.Get<float>("volume"),
            .pitchVariance = node.Get<float>("pitchVariance", 0),
            .volumeVariance = node.Get<float>("volumeVariance", 0),
            .lowPassCutoff = node.Get<float>("lowPass", 0)};
}

/// A piece of music as the times at which each instrument plays each note, so that a note is synthesised only once.
///
/// In its file an instrument is a list of tones that sound an A4. A pattern spreads its "notes" evenly over a section,
/// "repeat" times: "." rests, "x" is the instrument as written, and "C4+E4" is a chord. The song lists the patterns
/// of each section.
class Score {
public:
    explicit Score(const AssetNode& file)
    {
        const float sectionSeconds =
            ReadPositive<float>(file, "beatsPerSection") * 60 / ReadPositive<float>(file, "tempo");
        for (const AssetNode& instrument : file["instruments"].Members())
            instruments[instrument.Key()] = ReadTones(instrument);
        for (const AssetNode& section : file.Items("song")) {
            for (const AssetNode& name : section.Items())
                AddPattern(file["patterns"][name.As<std::string>()], sectionSeconds);
            length += sectionSeconds;
        }
    }

    AudioClip::Samples Render() const
    {
        Synth song = Synth::Loop(length);
        for (const auto& [voice, starts] : notes) {
            const Synth note = Mix(instruments.at(voice.first), voice.second / ReferencePitch);
            for (const float start : starts)
                song.Add(note.Samples(), start);
        }
        return song.Normalize().Samples();
    }

private:
    static constexpr float ReferencePitch = 440;

    void AddPattern(const AssetNode& pattern, float sectionSeconds)
    {
        pattern.AllowOnly({"instrument", "notes", "repeat"});
        const auto instrument = pattern.Get<std::string>("instrument");
        if (!instruments.contains(instrument))
            pattern["instrument"].Fail("is not one of the instruments");
        std::vector<std::string> steps = Split(pattern.Get<std::string>("notes"), ' ');
        std::erase(steps, "|");

        const std::size_t count = steps.size() * ReadPositive<int>(pattern, "repeat", 1);
        for (std::size_t index = 0; index < count; ++index) {
            for (const std::string& note : Split(steps[index % steps.size()], '+')) {
                const auto pitch = note == "x" ? ReferencePitch : Synth::NoteFrequency(note);
                if (pitch)
                    notes[{instrument, *pitch}].push_back(length + sectionSeconds * index / count);
                else if (note != ".")
                    pattern["notes"].Fail("holds \"" + note + "\", which is not a note");
            }
        }
    }

    std::map<std::string, Tones> instruments;
    /// By instrument and pitch.
    std::map<std::pair<std::string, float>, std::vector<float>> notes;
    float length = 0;
};

SoundEntry ReadMusic(const AssetNode& file)
{
    file.AllowOnly({"volume", "tempo", "beatsPerSection", "instruments", "patterns", "song"});
    // The volume is mixed into the clip, because the settings' slider replaces that of the entry.
    const auto render = [score = Score(file), volume = file.Get<float>("volume")] {
        AudioClip::Samples samples = score.Render();
        for (float& sample : samples)
            sample *= volume;
        return samples;
    };
    return {.key = Sound::SoundNames::MUSIC_AMBIENT, .clip = std::make_shared<AudioClip>(render)};
}

} // namespace

std::shared_ptr<Sound::SoundData> LoadSoundData()
{
    auto data = std::make_shared<Sound::SoundData>();
    for (const AssetNode& effect : Assets::Load("sounds/effects.json").Members())
        data->entries.push_back(ReadEffect(effect));
    data->entries.push_back(ReadMusic(Assets::Load("sounds/music.json")));

    // The music, which is needed first, comes first.
    std::vector<AudioClipPtr> clips;
    for (const SoundEntry& entry : data->entries | std::views::reverse)
        clips.push_back(entry.clip);
    Audio::Prepare(clips);
    return data;
}

} // namespace Vardello::Content
