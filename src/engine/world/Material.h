/*
 * Holds a colour, a lighting switch and two separate sets of named properties, numbers and
 * textures, so one name may be used in both.
 */
#pragma once

#include <map>
#include <string>

#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/ui/Sprite.h"

inline namespace engine {

// How a mesh or an image is coloured beyond its own colours.
class Material : public Object {
public:
    Color color;
    // An unlit mesh seems to glow.
    bool lit = true;

    float GetFloat(const std::string& property, float fallback = 0) const {
        const auto found = floats.find(property);
        // Looking up a missing property doesn't add it, so the caller's fallback holds until a
        // value is set.
        return found == floats.end() ? fallback : found->second;
    }
    void SetFloat(const std::string& property, float value) { floats[property] = value; }
    Sprite GetTexture(const std::string& property) const {
        const auto found = textures.find(property);
        // A texture that was never set comes back as a default sprite.
        return found == textures.end() ? Sprite() : found->second;
    }
    void SetTexture(const std::string& property, Sprite texture) { textures[property] = std::move(texture); }

private:
    std::map<std::string, float> floats;
    std::map<std::string, Sprite> textures;
};

}
