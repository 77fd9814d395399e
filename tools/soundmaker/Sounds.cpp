#include "Sounds.h"

namespace soundmaker {

// Tunes keep to C major, so sounds that overlap agree. The more often one is heard, the shorter and quieter it is.
const std::vector<Sound>& AllSounds()
{
    using enum Voice;
    // clang-format off
    static const std::vector<Sound> sounds = {
        // name, peak, {{voice, start, length, pitch, gain, glide}, ...}
        {"click", 0.22, {{Wood, 0, 0.07, 16, 1, -3}}},
        {"toggle", 0.22, {{Wood, 0, 0.06, 12, 0.7}, {Wood, 0.05, 0.08, 19}}},
        {"popup", 0.22, {{Marimba, 0, 0.16, 4, 1, 12}, {Paper, 0, 0.12, 26, 0.3, 7}}},
        {"swipe", 0.13, {{Paper, 0, 0.2, 19, 1, 16}}},
        {"page", 0.16, {{Paper, 0, 0.15, 28, 0.7, 10}, {Paper, 0.1, 0.18, 36, 1, -14}, {Wood, 0.22, 0.07, -5, 0.2}}},

        {"cross", 0.16, {{Wood, 0, 0.05, 7, 0.7}, {Paper, 0, 0.05, 36, 1, 4}, {Paper, 0.055, 0.06, 38, 0.8, -5}}},
        {"check", 0.30, {{Marimba, 0, 0.2, 12, 0.7}, {Marimba, 0.06, 0.34, 19}}},
        {"clear", 0.14, {{Paper, 0, 0.07, 26, 1, -5}, {Paper, 0.06, 0.1, 22, 0.8, -7}}},
        {"mistake", 0.34, {{Marimba, 0, 0.22, 3}, {Marimba, 0.12, 0.42, -1, 1, -1}, {Wood, 0.12, 0.12, -9, 0.5}}},
        {"hint", 0.28, {{Bell, 0, 0.4, 19, 0.6}, {Bell, 0.06, 0.4, 24, 0.7}, {Bell, 0.12, 0.45, 26, 0.7},
                        {Bell, 0.18, 0.65, 31, 0.8}}},
        {"clue", 0.20, {{Paper, 0, 0.13, 33, 0.6, 6}, {Bell, 0.08, 0.36, 24}}},
        {"win", 0.42, {{Marimba, 0, 0.35, 7}, {Marimba, 0.11, 0.35, 12}, {Marimba, 0.22, 0.35, 16},
                       {Marimba, 0.33, 0.5, 19}, {Marimba, 0.55, 0.3, 16, 0.8}, {Marimba, 0.66, 1, 0, 0.6},
                       {Marimba, 0.67, 1, 16, 0.5}, {Bell, 0.68, 1.1, 19, 0.5}, {Bell, 0.69, 1.2, 24, 0.8}}},
        {"lose", 0.32, {{Marimba, 0, 0.45, 16}, {Marimba, 0.2, 0.45, 14, 0.9}, {Marimba, 0.4, 0.45, 12, 0.8},
                        {Marimba, 0.64, 0.9, 9, 0.8}, {Marimba, 0.65, 0.9, -3, 0.6}}},

        {"coin", 0.22, {{Metal, 0, 0.14, 28, 0.7}, {Metal, 0.045, 0.2, 31, 0.5}, {Metal, 0.08, 0.32, 36, 0.8}}},
        {"reward", 0.38, {{Marimba, 0, 0.5, 0, 0.6}, {Bell, 0, 0.4, 12}, {Bell, 0.07, 0.4, 16}, {Bell, 0.14, 0.4, 19},
                          {Bell, 0.21, 0.8, 24}, {Bell, 0.28, 0.9, 28, 0.8}, {Metal, 0.42, 0.5, 36, 0.25}}},
        {"unlock", 0.32, {{Wood, 0, 0.05, 21, 0.7}, {Wood, 0.09, 0.1, 5}, {Metal, 0.09, 0.1, 26, 0.3},
                          {Bell, 0.22, 0.5, 19, 0.7}, {Bell, 0.31, 0.7, 24, 0.8}}},
        {"key", 0.24, {{Metal, 0, 0.16, 33, 0.6}, {Metal, 0.05, 0.16, 38, 0.4}, {Metal, 0.09, 0.25, 31, 0.6},
                       {Bell, 0.13, 0.5, 28}}},

        {"block_grab", 0.20, {{Marimba, 0, 0.1, 7, 1, 7}}},
        {"block_drop", 0.32, {{Wood, 0, 0.13, -1, 1, -4}, {Wood, 0.004, 0.05, 14, 0.4}}},
        {"block_return", 0.18, {{Marimba, 0, 0.18, 11, 1, -10}, {Paper, 0, 0.14, 26, 0.35, -10}}},
        {"block_line", 0.32, {{Paper, 0, 0.24, 24, 0.5, 14}, {Marimba, 0, 0.2, 12}, {Marimba, 0.05, 0.2, 16},
                              {Marimba, 0.1, 0.22, 19}, {Marimba, 0.15, 0.4, 24}}},
        {"block_combo", 0.36, {{Marimba, 0, 0.4, 7, 0.7}, {Bell, 0, 0.3, 19}, {Bell, 0.05, 0.3, 21},
                               {Bell, 0.1, 0.3, 24}, {Bell, 0.15, 0.35, 28}, {Bell, 0.22, 0.7, 31},
                               {Bell, 0.22, 0.7, 24, 0.5}}},
        {"block_over", 0.32, {{Wood, 0, 0.14, 12}, {Wood, 0.12, 0.14, 9}, {Wood, 0.22, 0.14, 5}, {Wood, 0.3, 0.14, 2},
                              {Marimba, 0.46, 0.8, 4, 0.7}, {Marimba, 0.46, 0.9, -3, 0.8}}},
    };
    // clang-format on
    return sounds;
}

}
