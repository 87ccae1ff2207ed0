/*
 * Keeps a mixer's groups and the values of the parameters they name; a parameter exists only once
 * a group that names it has been added.
 */
#include "engine/audio/AudioMixer.h"

inline namespace engine {

const AudioMixerGroup& AudioMixer::AddGroup(AudioMixerGroup group) {
    group.mixer = this;
    for (const auto& parameter : {group.volumeParameter, group.highPassParameter})
        if (!parameter.empty()) parameters.emplace(parameter, 0);
    return groups.emplace_back(std::move(group));
}

const AudioMixerGroup* AudioMixer::FindGroup(const std::string& name) const {
    for (const auto& group : groups)
        if (group.name == name) return &group;
    return nullptr;
}

bool AudioMixer::SetFloat(const std::string& parameter, float value) {
    if (!parameters.contains(parameter)) return false;
    parameters[parameter] = value;
    return true;
}

std::optional<float> AudioMixer::GetFloat(const std::string& parameter) const {
    return parameters.contains(parameter) ? std::optional(parameters.at(parameter)) : std::nullopt;
}

}
