#include "Base/Compression.h"

#include "Base/Errors.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>

namespace Base::Compression {
namespace {

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

int WindowBits(Format format) {
    return format == Format::Gzip ? MAX_WBITS + 16 : MAX_WBITS;
}

z_stream StreamOver(std::string_view bytes) {
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    return stream;
}

}  // namespace

std::string Compress(Format format, std::string_view bytes) {
    constexpr int kMemoryLevel = 8;
    z_stream stream = StreamOver(bytes);
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, WindowBits(format), kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        throw Error("Cannot start to compress.");
    const StreamGuard guard(&stream, deflateEnd);

    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
        throw Error("Cannot compress.");
    packed.resize(stream.total_out);
    return packed;
}

std::string Decompress(Format format, std::string_view bytes, size_t limit) {
    z_stream stream = StreamOver(bytes);
    if (inflateInit2(&stream, WindowBits(format)) != Z_OK)
        throw Error("Cannot start to decompress.");
    const StreamGuard guard(&stream, inflateEnd);

    std::string content;
    std::array<char, 16384> buffer;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
        stream.avail_out = buffer.size();
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            throw FormatError("The compressed data is damaged: {}.", stream.msg ? stream.msg : "it ends too soon");
        if (stream.total_out > limit)
            throw FormatError("The compressed data holds more than {} bytes.", limit);
        content.append(buffer.data(), buffer.size() - stream.avail_out);
    }
    return content;
}

}  // namespace Base::Compression
