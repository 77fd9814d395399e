/*
 * Hands each input to the one reader that the build names in `PONDREL_FUZZ_READER`. A `Broken` is
 * printed and becomes an abort, which libFuzzer records as a crash.
 */
#include "fuzz/Readers.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>
#include <iostream>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        fuzz::PONDREL_FUZZ_READER(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const fuzz::Broken& broken) {
        std::cerr << broken.what() << '\n';
        std::abort();
    }
    return 0;
}
