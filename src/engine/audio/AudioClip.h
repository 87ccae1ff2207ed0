#pragma once

#include <memory>
#include <string>

inline namespace engine {

struct AudioBuffer;

// A sound from sounds/<path>.wav. Its samples are read when it is first played.
class AudioClip {
public:
    // The same clip for the same path while anyone holds it; null when there is no such sound.
    static std::shared_ptr<AudioClip> Load(const std::string& path);

    AudioClip(std::string clipPath, float seconds) : path(std::move(clipPath)), length(seconds) {}

    const std::string& Path() const { return path; }
    float Length() const { return length; }
    // Frees the samples once nothing plays them. The next play reads them again.
    void UnloadAudioData() { buffer.reset(); }
    std::shared_ptr<AudioBuffer> Buffer();

private:
    std::string path;
    float length;
    std::shared_ptr<AudioBuffer> buffer;
};

}
