/*
 * Tests the decoding of PCX pictures and the general picture loading around it. Sample files made
 * by other tools are compared pixel by pixel with PPM versions, while small pictures put together
 * in memory by header() and palette256() pin down runs, padding, palettes and BMP sizes.
 * PcxToBmp() has three outcomes that the tests keep apart: a BMP, an empty result for input it has
 * no decoder for, and EInvalidPicture for a damaged picture. LoadPcxPicture() goes one step
 * further and yields an image, turning to the BMP loader when there is no decoder.
 */
#include "Pcxctrl.h"
#include "PictureLoader.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace qarven;

namespace {

std::string fixture(const std::string& name)
{
    std::ifstream file(std::string(QARVEN_FIXTURES) + "/pcx/" + name, std::ios::binary);
    // A missing file is reported here but does not stop the test; the caller then works on an
    // empty string.
    EXPECT_TRUE(file) << name;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// A binary PPM (P6, maxval 255) as written by pcxtoppm.
QImage readPpm(const std::string& bytes)
{
    std::istringstream in(bytes);
    std::string magic;
    int width = 0, height = 0, maxval = 0;
    in >> magic >> width >> height >> maxval;
    // Exactly one whitespace byte separates the header from the pixels. Skipping more would
    // swallow pixel bytes that happen to have the value of a blank or newline.
    in.get();
    EXPECT_EQ(magic, "P6");
    EXPECT_EQ(maxval, 255);
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Separate declarators are evaluated from left to right. As three arguments of qRgb
            // the reads could happen in another order and swap the channels.
            const int r = in.get(), g = in.get(), b = in.get();
            image.setPixel(x, y, qRgb(r, g, b));
        }
    EXPECT_TRUE(in) << "the PPM ends early";
    return image;
}

uint32_t longAt(const std::string& bmp, size_t offset)
{
    uint32_t value = 0;
    // The value is stored with its lowest byte first, so the loop starts at the highest. The cast
    // to uint8_t keeps bytes from 0x80 up from being extended with sign bits.
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<uint8_t>(bmp[offset + static_cast<size_t>(i)]);
    return value;
}

// A PCX header for the given kind and size; the image data and palette follow it.
std::string header(uint8_t bits, uint8_t planes, uint16_t width, uint16_t height, uint16_t bytesPerLine)
{
    std::string pcx(128, '\0');
    pcx[0] = 10;
    pcx[1] = 5;
    pcx[2] = 1;
    pcx[3] = static_cast<char>(bits);
    const auto putWord = [&](size_t at, uint16_t v) {
        pcx[at] = static_cast<char>(v & 0xFF);
        pcx[at + 1] = static_cast<char>(v >> 8);
    };
    // The header holds the last column and row, not the size. The first ones, at offsets 4 and 6,
    // stay zero, so a width of 3 is written as 2.
    putWord(8, static_cast<uint16_t>(width - 1));
    putWord(10, static_cast<uint16_t>(height - 1));
    pcx[65] = static_cast<char>(planes);
    putWord(66, bytesPerLine);
    return pcx;
}

// The 256-colour palette block in which entry i is (i, 255 - i, 2i).
std::string palette256()
{
    // The marker byte 0x0C comes before the 768 colour bytes and is how a decoder recognises the
    // block.
    std::string block(1, '\x0C');
    for (int i = 0; i < 256; ++i)
        block += {static_cast<char>(i), static_cast<char>(255 - i), static_cast<char>(2 * i)};
    return block;
}

// Must match palette256(), where 2i is cut to one byte: entry 200 has blue 400 - 256 = 144.
QRgb paletteColour(int i) { return qRgb(i, 255 - i, (2 * i) & 0xFF); }

}  // namespace

TEST(Pcx, PicturesOfRealToolsDecodeAsTheToolsDecodeThem)
{
    for (const std::string name : {"netpbm_16_13x7", "netpbm_16_4x3", "netpbm_256_21x9", "netpbm_256_from16_13x7", "magick_256_21x9",
                                   "magick_16_13x7"}) {
        const QImage expected = readPpm(fixture(name + ".ppm"));
        const QImage decoded = LoadPcxPicture(fixture(name + ".pcx")).convertToFormat(QImage::Format_RGB32);
        // Sizes are asserted first, because the loops below read both images with the coordinates
        // of the expected one.
        ASSERT_EQ(decoded.size(), expected.size()) << name;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                ASSERT_EQ(decoded.pixel(x, y), expected.pixel(x, y)) << name << " at " << x << "," << y;
    }
}

TEST(Pcx, PicturesLoadWherePicturesLoad)
{
    const QImage picture = LoadPicture(QString(QARVEN_FIXTURES) + "/pcx/netpbm_256_21x9.pcx");
    EXPECT_EQ(picture.size(), QSize(21, 9));
    EXPECT_EQ(picture.format(), QImage::Format_RGB32);
    EXPECT_EQ(OwnPictureFormats().front().Extension, "PCX");
    EXPECT_EQ(OwnPictureFormats().front().Description, "PCX Files");
}

TEST(Pictures, OtherFormatsLoadThroughQt)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QImage source(5, 4, QImage::Format_RGB32);
    source.fill(qRgb(10, 200, 30));
    for (const char* format : {"bmp", "png", "ico"}) {
        const QString path = folder.filePath(QString("p.") + format);
        ASSERT_TRUE(source.save(path, format)) << format;
        const QImage loaded = LoadPicture(path);
        EXPECT_EQ(loaded.size(), QSize(5, 4)) << format;
        // Only the colour is compared, since a format may come back with a different alpha byte.
        EXPECT_EQ(loaded.pixel(2, 2) & 0xFFFFFF, qRgb(10, 200, 30) & 0xFFFFFF) << format;
    }
    // The content decides, whatever the extension says.
    const QString misnamed = folder.filePath("p.bmp");
    ASSERT_TRUE(source.save(misnamed, "PNG"));
    EXPECT_EQ(LoadPicture(misnamed).size(), QSize(5, 4));
    EXPECT_TRUE(QImageReader::supportedImageFormats().contains("gif"));

    QFile text(folder.filePath("t.png"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no picture");
    text.close();
    // Unreadable content and an absent file end in the same exception, so callers need to handle
    // only one.
    EXPECT_THROW(LoadPicture(text.fileName()), EInvalidPicture);
    EXPECT_THROW(LoadPicture(folder.filePath("absent.png")), EInvalidPicture);
}

TEST(Pcx, KindsWithoutDecoderGoToTheBmpLoader)
{
    for (const std::string name : {"netpbm_24bit.pcx", "netpbm_packed.pcx"}) {
        // No decoder means an empty result, not an exception. LoadPcxPicture() passes the same
        // bytes to the BMP loader, and the exception comes from its failure to read them.
        EXPECT_FALSE(PcxToBmp(fixture(name))) << name;
        EXPECT_THROW(LoadPcxPicture(fixture(name)), EInvalidPicture) << name;
    }
    // A BMP file given as PCX still loads.
    QImage bmp(2, 3, QImage::Format_RGB32);
    bmp.fill(qRgb(1, 2, 3));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    ASSERT_TRUE(bmp.save(&buffer, "BMP"));
    const QImage loaded = LoadPcxPicture(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    EXPECT_EQ(loaded.size(), QSize(2, 3));
    EXPECT_EQ(loaded.pixel(1, 1), qRgb(1, 2, 3));
}

TEST(Pcx, BmpSizesOf256ColourPicture)
{
    // 3 x 2, 4 bytes per line; run byte 195 then 7 writes three bytes 7.
    const std::string pcx = header(8, 1, 3, 2, 4) + std::string("\xC3\x07\x01\xC1\x02\x03\x04\x05", 8) + palette256();
    const std::optional<std::string> bmp = PcxToBmp(pcx);
    ASSERT_TRUE(bmp);
    EXPECT_EQ(bmp->substr(0, 2), "BM");
    // 14 bytes of file header, 40 of info header and 256 * 4 of palette make 1078, where the
    // pixels begin; 8 bytes of pixels bring the file to 1086.
    EXPECT_EQ(longAt(*bmp, 2), 8u + 1064u + 14u);
    EXPECT_EQ(bmp->size(), 8u + 1064u + 14u);
    EXPECT_EQ(longAt(*bmp, 10), 1078u);
    EXPECT_EQ(longAt(*bmp, 14 + 20), 8u);  // image size: stride 4 by 2 rows
    EXPECT_EQ(longAt(*bmp, 14 + 32), 256u);
    const QImage image = LoadPcxPicture(pcx);
    EXPECT_EQ(image.pixel(0, 0), paletteColour(7));
    EXPECT_EQ(image.pixel(2, 0), paletteColour(7));
    // Entry 2 in the lower row also shows that the rows, which a BMP usually stores from the
    // bottom up, are not upside down.
    EXPECT_EQ(image.pixel(0, 1), paletteColour(2));
    EXPECT_EQ(image.pixel(2, 1), paletteColour(4));
}

TEST(Pcx, RunsEndAtTheLineEnd)
{
    // The run of the first line writes three bytes into a line of two: the third is dropped.
    const std::string pcx = header(8, 1, 2, 2, 2) + std::string("\xC3\x05\x09\x0A", 4) + palette256();
    const QImage image = LoadPcxPicture(pcx);
    EXPECT_EQ(image.pixel(1, 0), paletteColour(5));
    // The second line starts with its own bytes 9 and 10. Had the dropped byte spilled over, this
    // pixel would have entry 5.
    EXPECT_EQ(image.pixel(0, 1), paletteColour(9));
    EXPECT_EQ(image.pixel(1, 1), paletteColour(10));
}

TEST(Pcx, WithoutPaletteBlockTheColoursAreGrey)
{
    // A byte with both top bits set is read as a run count, so the value 0xC0 has to be written as
    // a run of one, C1 C0. The plain 0x40 needs no such prefix.
    const std::string pcx = header(8, 1, 2, 1, 2) + std::string("\x40\xC1\xC0", 3);
    const QImage image = LoadPcxPicture(pcx);
    EXPECT_EQ(image.pixel(0, 0), qRgb(0x40, 0x40, 0x40));
    EXPECT_EQ(image.pixel(1, 0), qRgb(0xC0, 0xC0, 0xC0));
}

TEST(Pcx, SixteenColourRowsMatchTheWidth)
{
    std::string palette(48, '\0');
    for (int i = 0; i < 16; ++i)
        palette[3 * static_cast<size_t>(i)] = static_cast<char>(16 * i);  // red = 16 * index
    struct Case {
        uint16_t width, bytesPerLine;
        uint32_t imageSize;
    };
    // 16 pixels in 2 bytes per plane: rows of 8 bytes. 4 pixels in 2 bytes per plane (padded to an even count):
    // rows of 4 bytes, as the BMP's width needs, not of 8.
    for (const Case& c : std::vector<Case>{{16, 2, 16}, {4, 2, 8}}) {
        std::string pcx = header(1, 4, c.width, 2, c.bytesPerLine);
        // The 16-colour palette sits inside the header; replacing 48 bytes with 48 keeps the
        // header at 128.
        pcx.replace(16, 48, palette);
        // Planes 0..3 of each line: pixel k has bit k of plane p set when bit p of its index is.
        for (int line = 0; line < 2; ++line)
            for (int plane = 0; plane < 4; ++plane)
                for (int byte = 0; byte < c.bytesPerLine; ++byte) {
                    uint8_t bits = 0;
                    for (int pixel = 0; pixel < 8; ++pixel) {
                        // The second line is shifted by five indices, so lines that were swapped
                        // or repeated would be noticed.
                        const int index = (byte * 8 + pixel + line * 5) % 16;
                        if (index >> plane & 1)
                            bits |= static_cast<uint8_t>(0x80 >> pixel);
                    }
                    // Such a byte would be taken for a run count. In the second line, plane 2
                    // starts with indices 5 to 12, which gives 11100001, or 225, and so is written
                    // as C1 E1.
                    if (bits >= 192)
                        pcx += '\xC1';
                    pcx += static_cast<char>(bits);
                }
        const std::optional<std::string> bmp = PcxToBmp(pcx);
        ASSERT_TRUE(bmp);
        EXPECT_EQ(longAt(*bmp, 14 + 20), c.imageSize) << c.width;
        // A colour count of 0 in a BMP stands for the full number its bit depth allows, here 16.
        EXPECT_EQ(longAt(*bmp, 14 + 32), 0u);
        const QImage image = LoadPcxPicture(pcx);
        ASSERT_EQ(image.size(), QSize(c.width, 2));
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < c.width; ++x)
                ASSERT_EQ(qRed(image.pixel(x, y)), 16 * ((x + y * 5) % 16)) << c.width << ": " << x << "," << y;
    }
}

TEST(Pcx, DamagedPicturesAreRefused)
{
    const std::string good = fixture("netpbm_256_21x9.pcx");
    std::string narrowLines = good;
    // Offset 66 is the low byte of the bytes per line; the picture is 21 pixels wide and needs at
    // least 21.
    narrowLines[66] = 20;  // fewer bytes per line than the picture is wide
    std::string noWidth = good;
    noWidth[4] = 30;  // XMin beyond XMax
    // The header claims about 4.3 billion bytes of pixels, but only 1000 follow. The time limit
    // below catches a decoder that allocates or loops by the claimed size before it looks at the
    // data.
    std::string huge = header(8, 1, 65535, 65535, 65535) + std::string(1000, '\x01');
    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::vector<Case> cases{
        {"cut in the header", good.substr(0, 100)},
        {"cut in the image data", good.substr(0, 150)},
        {"lines too short", narrowLines},
        {"no width", noWidth},
        {"sizes far beyond the data", huge},
    };
    for (const Case& c : cases) {
        // The limit covers both calls together, and the steady clock is not affected by changes to
        // the system time.
        const auto start = std::chrono::steady_clock::now();
        EXPECT_THROW(PcxToBmp(c.bytes), EInvalidPicture) << c.what;
        EXPECT_THROW(LoadPcxPicture(c.bytes), EInvalidPicture) << c.what;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << c.what;
    }
    // Input that does not begin as a PCX gives an empty result, whereas the header cut short above
    // is refused with an exception.
    EXPECT_FALSE(PcxToBmp(""));
    EXPECT_FALSE(PcxToBmp("BM"));
}
