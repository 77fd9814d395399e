#pragma once

#include "Sounds.h"

#include <vector>

namespace soundmaker {

inline constexpr int SampleRate = 22050;

/// Mixes the sound's notes into samples between -peak and peak. The same sound always gives the same samples.
std::vector<double> Render(const Sound& sound);

}
