#pragma once

#include <span>
#include <string>

namespace soundmaker {

/// The bytes of a mono 16-bit WAV file holding samples between -1 and 1.
std::string EncodeWave(std::span<const double> samples, int sampleRate);

}
