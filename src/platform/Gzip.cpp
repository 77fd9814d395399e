/*
 * Packs and unpacks gzip data in memory with one zlib call each way. Both functions size the
 * output first, let zlib fill it and then trim it to what was written.
 */
#include "platform/Gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <new>

namespace platform::gzip {

namespace {

constexpr int WindowWithGzipHeader = MAX_WBITS + 16;

// The stream only borrows these buffers, so the output must have its full size beforehand and stay
// put until zlib is done.
void Attach(z_stream& stream, std::string_view input, std::string& output)
{
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = static_cast<uInt>(output.size());
}

}

std::string Compress(std::string_view bytes)
{
    constexpr int MemoryLevel = 8;
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, WindowWithGzipHeader, MemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    // The bound leaves room for the worst case, so a single call can finish the stream.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    Attach(stream, bytes, packed);
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

std::optional<std::string> Decompress(std::string_view packed, std::size_t mostBytes)
{
    z_stream stream{};
    if (inflateInit2(&stream, WindowWithGzipHeader) != Z_OK)
        throw std::bad_alloc();
    // The full limit is allocated up front, however small the result.
    std::string bytes(mostBytes, '\0');
    Attach(stream, packed, bytes);
    const bool whole = inflate(&stream, Z_FINISH) == Z_STREAM_END;
    bytes.resize(stream.total_out);
    inflateEnd(&stream);
    return whole ? std::optional(std::move(bytes)) : std::nullopt;
}

}
