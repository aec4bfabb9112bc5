/*
 * Packs and unpacks whole strings in the zlib format. Compression is a single call into a buffer
 * of worst-case size, while decompression loops, because the size of the result is not known
 * beforehand. There, input is fed in pieces and output collected chunk by chunk until zlib reports
 * the end of the stream, and each failure after the start releases the stream before throwing.
 */
#include "Compression.h"

#include "Errors.h"

#include <zlib.h>

#include <algorithm>

namespace qarven {

namespace {

// zlib counts bytes in unsigned int; larger strings go through in pieces of this size.
constexpr size_t Piece = 1u << 30;

// zlib takes non-const pointers, hence the cast; the input strings are only read through it.
Bytef* bytes(const std::string& s) { return reinterpret_cast<Bytef*>(const_cast<char*>(s.data())); }

std::string zlibMessage(const z_stream& stream, int code, const char* fallback)
{
    if (stream.msg)
        return stream.msg;
    // The stream's own message is the most specific and was tried first; an empty general text
    // counts as none.
    if (const char* text = zError(code); text && *text)
        return text;
    return fallback;
}

}  // namespace

std::string CompressString(const std::string& s)
{
    // uLong is 64 bits wide here, so one call takes any string.
    uLongf size = compressBound(static_cast<uLong>(s.size()));
    // size is the buffer's capacity before compress2 and the length actually written after it,
    // hence the resize below.
    std::string out(size, '\0');
    const int code = compress2(bytes(out), &size, bytes(s), static_cast<uLong>(s.size()), Z_BEST_COMPRESSION);
    if (code != Z_OK)
        throw std::runtime_error(zError(code));
    out.resize(size);
    return out;
}

std::string DecompressString(const std::string& s)
{
    if (s.empty())
        RaiseError("", 1, 127);
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        throw EDecompressionError(zlibMessage(stream, Z_STREAM_ERROR, "inflate failed"));
    std::string out;
    // The chunk is as large as the input within 4096 bytes and Piece: 100 bytes of input get a
    // 4096-byte chunk, 10000 bytes get 10000.
    std::string chunk(std::max<size_t>(std::min(s.size(), Piece), 4096), '\0');
    size_t in = 0;
    int code = Z_OK;
    while (code != Z_STREAM_END) {
        if (stream.avail_in == 0) {
            // All input is used up without an end of stream; the check after the loop turns this
            // into an error.
            if (in == s.size())
                break;
            const size_t piece = std::min(Piece, s.size() - in);
            stream.next_in = bytes(s) + in;
            stream.avail_in = static_cast<uInt>(piece);
            in += piece;
        }
        stream.next_out = bytes(chunk);
        stream.avail_out = static_cast<uInt>(chunk.size());
        code = inflate(&stream, Z_NO_FLUSH);
        // Z_BUF_ERROR means that no progress was possible and is not fatal by itself, so it is
        // judged separately below.
        if (code != Z_OK && code != Z_STREAM_END && code != Z_BUF_ERROR) {
            const std::string message = zlibMessage(stream, code, "invalid compressed data");
            inflateEnd(&stream);
            throw EDecompressionError(message);
        }
        out.append(chunk, 0, chunk.size() - stream.avail_out);
        // No progress although input is waiting and the chunk was empty: another round would
        // change nothing, so the loop must not go on.
        if (code == Z_BUF_ERROR && stream.avail_in != 0) {
            inflateEnd(&stream);
            throw EDecompressionError("invalid compressed data");
        }
    }
    inflateEnd(&stream);
    if (code != Z_STREAM_END)
        throw EDecompressionError("unexpected end of compressed data");
    return out;
}

}  // namespace qarven
