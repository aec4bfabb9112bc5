/*
 * Checks CompressString and DecompressString against each other and against zlib itself. Valid
 * data must come back unchanged, while empty, damaged or cut data must raise an error whose code
 * or message is compared. The helpers at the top build the inputs and turn a decompression error
 * into its message.
 */
#include "Compression.h"
#include "Errors.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <string>

using namespace qarven;

namespace {

std::string allBytes()
{
    std::string s;
    // The counter is an int because a char could not reach 256 to end the loop.
    for (int b = 0; b < 256; ++b)
        s += static_cast<char>(b);
    return s;
}

std::string randomBytes(size_t n)
{
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 generator(42);
    std::string s(n, '\0');
    for (char& c : s)
        c = static_cast<char>(generator() & 0xFF);
    return s;
}

std::string repeated(const std::string& piece, int times)
{
    std::string s;
    for (int i = 0; i < times; ++i)
        s += piece;
    return s;
}

std::string decompressionMessage(const std::string& data)
{
    try {
        DecompressString(data);
    } catch (const EDecompressionError& e) {
        return e.what();
    }
    // This differs from the messages the tests expect, so a missing exception shows up as a failed
    // comparison.
    return "(no error)";
}

}  // namespace

TEST(Compression, RoundTripGivesTheStringBack)
{
    // The long repeated text grows a great deal on unpacking, while the megabyte of random bytes
    // hardly shrinks on packing. The zero bytes must survive as data and not end the string.
    const std::string cases[] = {
        "a", "hello world", repeated("hello world ", 10000), allBytes(), randomBytes(1 << 20),
        std::string(3, '\0'), "\xCF\xF0\xE8\xE2\xE5\xF2",
    };
    for (const std::string& s : cases)
        EXPECT_EQ(DecompressString(CompressString(s)), s) << "length " << s.size();
}

TEST(Compression, OutputIsAZlibStreamAtTheMaximumLevel)
{
    const std::string s = repeated("abcabcabd", 500);
    const std::string packed = CompressString(s);
    ASSERT_GE(packed.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(packed[0]), 0x78);
    EXPECT_EQ(static_cast<unsigned char>(packed[1]), 0xDA);  // the header of level 9
    // The input has 9 * 500 = 4500 bytes, so the result must stay below 450.
    EXPECT_LT(packed.size(), s.size() / 10);

    std::string unpacked(s.size(), '\0');
    // In and out value: uncompress reads the room available from it and stores the length written.
    uLongf size = unpacked.size();
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(unpacked.data()), &size,
                         reinterpret_cast<const Bytef*>(packed.data()), packed.size()),
              Z_OK);
    EXPECT_EQ(unpacked, s);

    EXPECT_EQ(DecompressString(CompressString("")), "");
}

TEST(Compression, EmptyInputIsTheErrorOfAStringThatIsNotCompressed)
{
    ErrorState().errorText = "previous";
    ClearError();
    EXPECT_THROW(DecompressString(""), EQarvenError);
    EXPECT_EQ(ErrorState().errorCode, 127);
    EXPECT_EQ(ErrorState().errorPos, 1);
    EXPECT_EQ(ErrorState().errorText, "");
    ClearError();
}

TEST(Compression, DataThatIsNotAZlibStreamRaisesZlibsMessage)
{
    EXPECT_EQ(decompressionMessage("plain text, not compressed"), "incorrect header check");

    const std::string packed = CompressString(repeated("some data ", 100));
    std::string badChecksum = packed;
    // The last byte belongs to the checksum behind the compressed data, so the data still unpacks
    // and only the final check fails.
    badChecksum.back() = static_cast<char>(badChecksum.back() ^ 0x55);
    EXPECT_EQ(decompressionMessage(badChecksum), "incorrect data check");

    // The header is intact in the first half, so unpacking starts and then runs out of input.
    EXPECT_EQ(decompressionMessage(packed.substr(0, packed.size() / 2)), "unexpected end of compressed data");

    // Bytes after the end of the stream are ignored.
    EXPECT_EQ(DecompressString(packed + "trailing"), repeated("some data ", 100));
}
