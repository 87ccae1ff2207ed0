#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>

inline namespace engine {

class AudioMixer;

struct AudioMixerGroup {
    std::string name;
    const AudioMixerGroup* parent = nullptr;
    // The exposed parameters, if any, that hold the group's level in decibels and its high-pass cutoff, which runs
    // from 0 for 10 Hz to 1 for 22 kHz.
    std::string volumeParameter, highPassParameter;
    const AudioMixer* mixer = nullptr;
};

// A tree of groups. A source is heard through its group and all groups above it; -80 dB and below is silence.
// The mixer must outlive the sources that play through it.
class AudioMixer {
public:
    AudioMixer() = default;
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // Exposes the group's parameters, at 0.
    const AudioMixerGroup& AddGroup(AudioMixerGroup group);
    const AudioMixerGroup* FindGroup(const std::string& name) const;

    // False, and none, for a parameter that no group exposes.
    bool SetFloat(const std::string& parameter, float value);
    std::optional<float> GetFloat(const std::string& parameter) const;

private:
    std::deque<AudioMixerGroup> groups;
    std::map<std::string, float> parameters;
};

}
