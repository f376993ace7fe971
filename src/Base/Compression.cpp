/*
 * Packs and unpacks whole strings with zlib. Compress borrows its thread's stream for the format
 * and packs in a single call, while Decompress sets up a stream of its own and unfolds piece by
 * piece, checking the limit as it goes. Both report failure by throwing.
 */
#include "Base/Compression.h"

#include "Base/Errors.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <map>
#include <memory>

namespace Base::Compression {
namespace {

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

// Adding 16 asks zlib for a gzip header and trailer instead of its own.
int WindowBits(Format format) {
    return format == Format::Gzip ? MAX_WBITS + 16 : MAX_WBITS;
}

// The stream only points at the bytes, so they must stay in place until zlib is done.
void Feed(z_stream& stream, std::string_view bytes) {
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
}

// Setting a stream up allocates and clears a quarter of a megabyte, which costs more than packing a save does.
// So each thread keeps one for each format.
class Deflater {
public:
    explicit Deflater(Format format) {
        constexpr int kMemoryLevel = 8;
        if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, WindowBits(format), kMemoryLevel, Z_DEFAULT_STRATEGY))
            throw Error("Cannot start to compress.");
    }
    // zlib's inner state points back at its z_stream, so the stream must keep its address. The
    // map's nodes do not move either.
    Deflater(const Deflater&) = delete;
    ~Deflater() { deflateEnd(&stream); }

    static z_stream& Fresh(Format format) {
        thread_local std::map<Format, Deflater> deflaters;
        z_stream& stream = deflaters.try_emplace(format, format).first->second.stream;
        // Clears what the last run left, even one that failed, and sets total_out back to 0, which
        // Compress relies on for the packed size.
        deflateReset(&stream);
        return stream;
    }

private:
    z_stream stream{};
};

}  // namespace

std::string Compress(Format format, std::string_view bytes) {
    z_stream& stream = Deflater::Fresh(format);
    Feed(stream, bytes);

    // deflateBound gives the most the packed bytes can take, so one call with Z_FINISH must reach
    // the end; any other status is a failure.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
        throw Error("Cannot compress.");
    packed.resize(stream.total_out);
    return packed;
}

std::string Decompress(Format format, std::string_view bytes, size_t limit) {
    z_stream stream{};
    Feed(stream, bytes);
    if (inflateInit2(&stream, WindowBits(format)) != Z_OK)
        throw Error("Cannot start to decompress.");
    // Made only once the set-up has succeeded; it frees the stream when a throw below leaves the
    // function too.
    const StreamGuard guard(&stream, inflateEnd);

    std::string content;
    std::array<char, 16384> buffer;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
        stream.avail_out = buffer.size();
        // When the input runs out early, zlib can make no progress and returns Z_BUF_ERROR without
        // a message, hence the fallback text below.
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            throw FormatError("The compressed data is damaged: {}.", stream.msg ? stream.msg : "it ends too soon");
        // Tested before the piece is appended, so content does not grow past the limit; at most
        // one buffer is unfolded in vain.
        if (stream.total_out > limit)
            throw FormatError("The compressed data holds more than {} bytes.", limit);
        content.append(buffer.data(), buffer.size() - stream.avail_out);
    }
    return content;
}

}  // namespace Base::Compression
