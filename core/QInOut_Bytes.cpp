/*
 * Turns primitive values into the bytes of application files and back. The reading methods all
 * take their bytes through Block, which checks the bounds and moves the position, so a short input
 * ends in the input error. Counts and lengths are also checked against the remaining bytes before
 * memory is reserved, and TryString alone moves the position back.
 */
#include "QInOut_Bytes.h"

#include "FileHelpers.h"

#include <array>
#include <limits>

namespace qarven {

static_assert(sizeof(long double) >= RealBytes);

void PackReal(long double x, char* out)
{
    // The significant bytes come first in memory; the rest of the long double is padding.
    const auto bytes = std::bit_cast<std::array<char, sizeof(long double)>>(x);
    // For 1.0 the ten bytes are seven times 00, then 80 FF 3F.
    for (size_t i = 0; i < RealBytes; ++i)
        out[i] = bytes[i];
}

long double UnpackReal(const char* in)
{
    // The padding starts as zeros, so the result has no indeterminate bytes.
    std::array<char, sizeof(long double)> bytes{};
    for (size_t i = 0; i < RealBytes; ++i)
        bytes[i] = in[i];
    return std::bit_cast<long double>(bytes);
}

void ThrowInputError() { throw EInOutError("Input error", 73); }

void TByteWriter::Int32(int32_t v)
{
    const auto u = static_cast<uint32_t>(v);
    for (int shift = 0; shift < 32; shift += 8)
        Byte(static_cast<uint8_t>(u >> shift));
}

void TByteWriter::Real(long double x)
{
    char bytes[RealBytes];
    PackReal(x, bytes);
    bytes_.append(bytes, RealBytes);
}

void TByteWriter::String(std::string_view s)
{
    // Checked before the length is written, so a refused string leaves the output unchanged.
    if (s.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
        throw EInOutError("Output error", 72);
    Int32(static_cast<int32_t>(s.size()));
    bytes_.append(s);
}

void TByteWriter::StringList(const std::vector<std::string>& list)
{
    if (list.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
        throw EInOutError("Output error", 72);
    Int32(static_cast<int32_t>(list.size()));
    for (const std::string& s : list)
        String(s);
}

std::string_view TByteReader::Block(size_t n)
{
    // Comparing with Remaining avoids the sum pos_ + n, which could wrap around for a huge n.
    if (n > Remaining())
        ThrowInputError();
    const std::string_view block = bytes_.substr(pos_, n);
    pos_ += n;
    return block;
}

uint8_t TByteReader::Byte() { return static_cast<uint8_t>(Block(1)[0]); }

int32_t TByteReader::Int32()
{
    const std::string_view b = Block(4);
    uint32_t u = 0;
    // Goes from the highest byte down: 28 04 00 00 gives 0x428, which is 1064. The shifts are done
    // unsigned, so a set sign bit does no harm.
    for (int i = 3; i >= 0; --i)
        u = (u << 8) | static_cast<uint8_t>(b[i]);
    return static_cast<int32_t>(u);
}

long double TByteReader::Real() { return UnpackReal(Block(RealBytes).data()); }

std::string TByteReader::String()
{
    const int32_t length = Count(1);
    return std::string(Block(static_cast<size_t>(length)));
}

std::vector<std::string> TByteReader::StringList()
{
    // Every string takes at least its length.
    const int32_t count = Count(4);
    std::vector<std::string> list;
    list.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
        list.push_back(String());
    return list;
}

int32_t TByteReader::Count(size_t itemBytes)
{
    const int32_t count = Int32();
    NeedItems(count, itemBytes);
    return count;
}

void TByteReader::NeedItems(int64_t count, size_t itemBytes) const
{
    // Dividing avoids a product that could overflow: with 10 bytes left and items of 4 bytes, a
    // count of 2 passes and 3 fails. For itemBytes 0 just the sign is checked.
    if (count < 0 || (itemBytes > 0 && static_cast<uint64_t>(count) > Remaining() / itemBytes))
        ThrowInputError();
}

std::optional<std::string> TByteReader::TryString()
{
    const size_t start = pos_;
    try {
        return String();
    } catch (const EInOutError&) {
        // The four length bytes may already be consumed when the text turns out to be cut short.
        pos_ = start;
        return std::nullopt;
    }
}

}  // namespace qarven
