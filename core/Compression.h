// Whole-string compression with zlib (the zlib stream format, maximum level).
#pragma once

#include <stdexcept>
#include <string>

namespace qarven {

// A failure of the decompressing stream; the message is zlib's ("incorrect header check", ...).
class EDecompressionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The complete zlib stream of s, compressed at level 9.
std::string CompressString(const std::string& s);

// The data of the zlib stream s. An empty s records code 127 ("The string is not compressed") at position 1
// with an empty text and raises EQarvenError. Data that is not a complete zlib stream raises
// EDecompressionError (a stream that ends early: "unexpected end of compressed data"); bytes after the end of
// the stream are ignored.
std::string DecompressString(const std::string& s);

}  // namespace qarven
