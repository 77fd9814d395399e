/*
 * Renders each sound in the table into its own WAV file in the given folder, stopping at the first
 * that can't be written.
 */
#include "Sounds.h"
#include "Synthesiser.h"
#include "Wave.h"

#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    using namespace soundmaker;

    if (argc != 2) {
        std::cerr << "Usage: soundmaker FOLDER\nWrites every sound of the game into an existing FOLDER.\n";
        return 2;
    }

    for (const Sound& sound : AllSounds()) {
        const auto path = (std::filesystem::path(argv[1]) / sound.name).concat(".wav");
        std::ofstream file(path, std::ios::binary);
        // Flushing here makes a failed write show in this test instead of passing unnoticed in the
        // destructor.
        if (!(file << EncodeWave(Render(sound), SampleRate) << std::flush)) {
            std::cerr << "soundmaker: cannot write " << path << '\n';
            return 1;
        }
    }
}
