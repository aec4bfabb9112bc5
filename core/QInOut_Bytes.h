// The primitive encodings of application files, little-endian without padding: bytes, int32, 10-byte reals,
// length-prefixed strings, string lists and raw blocks, written to and read from one byte string.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qarven {

static_assert(std::endian::native == std::endian::little, "the file layout is the little-endian memory layout");

// A real in files and raw tables: the x87 extended real, 8 bytes of significand, then sign and exponent.
inline constexpr size_t RealBytes = 10;
void PackReal(long double x, char* out);
long double UnpackReal(const char* in);

// Every read of an application file fails with this: EInOutError "Input error" (code 73).
[[noreturn]] void ThrowInputError();

class TByteWriter {
public:
    void Byte(uint8_t b) { bytes_.push_back(static_cast<char>(b)); }
    void Int32(int32_t v);
    void Real(long double x);
    // A string longer than an int32 length can tell raises EInOutError "Output error" (code 72).
    void String(std::string_view s);
    void StringList(const std::vector<std::string>& list);
    void Block(std::string_view bytes) { bytes_.append(bytes); }

    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// Reads the bytes given, which must outlive the reader. A read past the end fails, and so does a size or count
// that the remaining bytes cannot hold, before anything is allocated for it.
class TByteReader {
public:
    explicit TByteReader(std::string_view bytes) : bytes_(bytes) {}

    uint8_t Byte();
    int32_t Int32();
    long double Real();
    std::string String();
    std::vector<std::string> StringList();
    std::string_view Block(size_t n);
    // The int32 count of items that take at least itemBytes each in the file.
    int32_t Count(size_t itemBytes);
    // Fails unless count items of itemBytes each can follow.
    void NeedItems(int64_t count, size_t itemBytes) const;
    // A string when a complete one follows; otherwise none, and the position stays.
    std::optional<std::string> TryString();

    size_t Remaining() const { return bytes_.size() - pos_; }

private:
    std::string_view bytes_;
    size_t pos_ = 0;
};

}  // namespace qarven
