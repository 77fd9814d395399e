#pragma once

#include <string_view>
#include <vector>

namespace soundmaker {

enum class Voice {
    Wood,     ///< A knock on the desk.
    Marimba,  ///< Round and warm.
    Bell,     ///< A music box.
    Metal,    ///< Coins and keys.
    Paper,    ///< Noise around the pitch, swelling and fading.
};

struct Note {
    Voice voice;
    double start;   ///< Seconds.
    double length;  ///< Seconds until silence.
    double pitch;   ///< Semitones above middle C.
    double gain = 1;
    double glide = 0;  ///< Semitones the pitch moves over the note's length.
};

struct Sound {
    std::string_view name;
    double peak;  ///< The loudest sample, as a share of full scale.
    std::vector<Note> notes;
};

const std::vector<Sound>& AllSounds();

}
