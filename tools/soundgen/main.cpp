/*
 * Renders every clip and writes each one as a 16-bit mono WAV file below the folder given on the
 * command line. Each clip is levelled before it is encoded, which keeps its samples within the
 * range of 16 bits. The first failure ends the run, and files written before it stay.
 */
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "Clips.h"

namespace SoundGen {
namespace {

void AppendLittleEndian(std::string& bytes, std::uint32_t value, int width) {
    // Lowest byte first, so 1 in a width of 2 becomes 01 00. The width may be at most 4, the size
    // of the value.
    for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i));
}

std::string EncodeWav(const Signal& signal) {
    constexpr std::uint32_t BytesPerSample = 2;
    const auto dataSize = static_cast<std::uint32_t>(signal.size()) * BytesPerSample;

    std::string bytes = "RIFF";
    // Counts everything after this field: 36 bytes of header and the samples. One second of sound
    // gives 36 + 88200.
    AppendLittleEndian(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4); // size of the format chunk
    AppendLittleEndian(bytes, 1, 2);  // plain PCM
    AppendLittleEndian(bytes, 1, 2);  // channels
    AppendLittleEndian(bytes, SampleRate, 4);
    AppendLittleEndian(bytes, SampleRate * BytesPerSample, 4);
    AppendLittleEndian(bytes, BytesPerSample, 2);
    AppendLittleEndian(bytes, 8 * BytesPerSample, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataSize, 4);
    for (const double sample : signal) {
        // The cast keeps the two's complement bits of a negative sample: -1 becomes -32767, whose
        // low two bytes are 01 80.
        AppendLittleEndian(bytes, static_cast<std::uint32_t>(std::lround(sample * 32767)), BytesPerSample);
    }
    return bytes;
}

void Write(const std::filesystem::path& folder, const Clip& clip) {
    const std::filesystem::path path = folder / (clip.path + ".wav");
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing before the test brings out errors that would otherwise appear only when the file
    // closes, where nobody would see them.
    if (!(file << EncodeWav(Levelled(clip.signal)) << std::flush)) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

}
}

int main(int argc, char** argv) {
    using namespace SoundGen;

    if (argc != 2) {
        std::cerr << "Usage: tallowfen-soundgen FOLDER\nWrites every sound of the game below FOLDER.\n";
        return 2;
    }
    try {
        for (const auto synthesise : {EffectClips, VoiceClips, MusicClips}) {
            for (const Clip& clip : synthesise()) Write(argv[1], clip);
        }
    } catch (const std::exception& error) {
        std::cerr << "tallowfen-soundgen: " << error.what() << '\n';
        return 1;
    }
}
