/*
 * Converts PCX data to an uncompressed BMP file in memory and lets Qt read that. PcxToBmp checks
 * the header and picks a decoder by bits and planes; Decode in the base class then sizes the
 * output, writes headers and palette, and pulls the picture line by line through one TRunReader.
 * The subclasses supply the sizes, the palette and the step from a decoded line to a BMP row. The
 * decoders keep only a view, so the input must outlive them.
 */
#include "Pcxctrl.h"

#include "PictureLoader.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qarven {

namespace {

constexpr size_t HeaderSize = 128;
constexpr size_t FileHeaderSize = 14;
constexpr size_t InfoHeaderSize = 40;
constexpr size_t PaletteBlockSize = 769;  // the marker 12, then 256 × (R, G, B)
constexpr uint8_t PaletteMarker = 12;
// One run (a count byte and a value byte) yields at most 63 bytes.
constexpr uint64_t MaxBytesPerInputByte = 32;
// BMP sizes are 32-bit, and Qt reads at most this much.
constexpr size_t MaxBmpSize = 0x7FFFFFFF;

// The cast matters because char may be signed: byte 200 would otherwise read as -56 and pass for a
// literal below 192. The offset is not checked here, so callers test the size first.
uint8_t byteAt(std::string_view data, size_t offset) { return static_cast<uint8_t>(data[offset]); }
uint16_t wordAt(std::string_view data, size_t offset) { return static_cast<uint16_t>(byteAt(data, offset) | (byteAt(data, offset + 1) << 8)); }

[[noreturn]] void damaged(const char* why) { throw EInvalidPicture(std::string("Damaged PCX picture: ") + why); }

void putWord(std::string& out, size_t offset, uint16_t value)
{
    out[offset] = static_cast<char>(value & 0xFF);
    out[offset + 1] = static_cast<char>(value >> 8);
}

void putLong(std::string& out, size_t offset, uint32_t value)
{
    putWord(out, offset, static_cast<uint16_t>(value & 0xFFFF));
    putWord(out, offset + 2, static_cast<uint16_t>(value >> 16));
}

// Run-length decoding of the image data from offset 128 on.
class TRunReader {
public:
    // The position carries over from line to line, so lines can only be read in file order.
    explicit TRunReader(std::string_view file) : file_(file), position_(HeaderSize) {}

    // Decodes one line of line.size() bytes. A run that passes the line's end is not carried into the next line.
    void ReadLine(std::vector<uint8_t>& line)
    {
        size_t produced = 0;
        while (produced < line.size()) {
            const uint8_t b = next();
            // Bytes below 192 stand for themselves; from 192 on they are a count plus 192, so 197
            // then 7 gives five 7s. A value of 192 or more therefore needs a run, and a count byte
            // of exactly 192 uses up its value byte but yields nothing.
            if (b < 192) {
                line[produced++] = b;
                continue;
            }
            const uint8_t value = next();
            for (int count = b - 192; count > 0 && produced < line.size(); --count)
                line[produced++] = value;
        }
    }

private:
    uint8_t next()
    {
        if (position_ >= file_.size())
            damaged("the image data ends early");
        return byteAt(file_, position_++);
    }

    std::string_view file_;
    size_t position_;
};

class TDecoder {
public:
    TDecoder(std::string_view file, int32_t width, int32_t height, int32_t bytesPerLine)
        : file_(file), width_(width), height_(height), bytesPerLine_(bytesPerLine)
    {
    }
    virtual ~TDecoder() = default;

    // The whole BMP file.
    std::string Decode()
    {
        // Multiplied in 64 bits, since 4 × 65535 bytes times 65536 lines passes 32 bits. The
        // claimed size is weighed against the file before a buffer is made: 640 × 480 bytes need
        // at least 9600 bytes after the header.
        const uint64_t decoded = static_cast<uint64_t>(LineLength()) * static_cast<uint64_t>(height_);
        if (decoded > MaxBytesPerInputByte * (file_.size() - HeaderSize))
            damaged("the sizes need more data than the file holds");
        // Rows as long as the BMP's width needs, so that any BMP reader finds them where they are.
        const size_t stride = (static_cast<size_t>(width_) * BitCount() + 31) / 32 * 4;
        const size_t infoSize = InfoHeaderSize + PaletteSize();
        const size_t dataOffset = FileHeaderSize + infoSize;
        const size_t imageSize = stride * static_cast<size_t>(height_);
        if (dataOffset + imageSize > MaxBmpSize)
            damaged("the picture is too large");
        // The zero fill is relied on: header fields not written below, the fourth byte of each
        // palette entry and the padding at the row ends stay 0.
        std::string bmp(dataOffset + imageSize, '\0');
        bmp[0] = 'B';
        bmp[1] = 'M';
        putLong(bmp, 2, static_cast<uint32_t>(bmp.size()));
        putLong(bmp, 10, static_cast<uint32_t>(dataOffset));
        FillInfoHeader(bmp, FileHeaderSize, imageSize);
        FillPalette(bmp, FileHeaderSize + InfoHeaderSize);
        TRunReader reader(file_);
        std::vector<uint8_t> line(LineLength());
        std::vector<uint8_t> row(RowLength());
        // PCX lines and BMP rows are padded differently. At 8 bits, width 5 and 6 bytes per line,
        // the stride is 8: 6 bytes are copied and 2 stay 0. With 12 bytes per line, only the first
        // 8 are copied.
        const size_t used = std::min(stride, row.size());
        for (int32_t y = 0; y < height_; ++y) {
            reader.ReadLine(line);
            LineToRow(line, row);
            // The first PCX line is the top row, which a BMP keeps last.
            std::copy_n(row.begin(), used, bmp.begin() + static_cast<std::ptrdiff_t>(dataOffset + stride * static_cast<size_t>(height_ - 1 - y)));
        }
        return bmp;
    }

protected:
    virtual uint16_t BitCount() const = 0;
    virtual uint32_t ColoursUsed() const = 0;
    virtual size_t PaletteSize() const = 0;
    virtual void FillPalette(std::string& bmp, size_t offset) const = 0;
    // The decoded bytes of one line, and the BMP bytes they become.
    virtual size_t LineLength() const = 0;
    virtual size_t RowLength() const = 0;
    virtual void LineToRow(const std::vector<uint8_t>& line, std::vector<uint8_t>& row) const = 0;

    // Compression, resolution and the count of important colours are left at 0, which for
    // compression means plain uncompressed pixels.
    void FillInfoHeader(std::string& bmp, size_t offset, size_t imageSize) const
    {
        putLong(bmp, offset, InfoHeaderSize);
        putLong(bmp, offset + 4, static_cast<uint32_t>(width_));
        putLong(bmp, offset + 8, static_cast<uint32_t>(height_));  // positive: bottom-up rows
        putWord(bmp, offset + 12, 1);
        putWord(bmp, offset + 14, BitCount());
        putLong(bmp, offset + 20, static_cast<uint32_t>(imageSize));
        putLong(bmp, offset + 32, ColoursUsed());
    }

    static void putEntry(std::string& bmp, size_t offset, uint8_t r, uint8_t g, uint8_t b)
    {
        bmp[offset] = static_cast<char>(b);
        bmp[offset + 1] = static_cast<char>(g);
        bmp[offset + 2] = static_cast<char>(r);
    }

    std::string_view file_;
    int32_t width_, height_, bytesPerLine_;
};

class TDecoder256 : public TDecoder {
public:
    using TDecoder::TDecoder;

protected:
    uint16_t BitCount() const override { return 8; }
    uint32_t ColoursUsed() const override { return 256; }
    size_t PaletteSize() const override { return 1024; }
    size_t LineLength() const override { return static_cast<size_t>(bytesPerLine_); }
    size_t RowLength() const override { return static_cast<size_t>(bytesPerLine_); }

    // The palette block at the end of the file; without it, grey levels.
    void FillPalette(std::string& bmp, size_t offset) const override
    {
        // The size test comes first, so that the block can neither start before the file nor
        // overlap the header.
        const bool hasPalette = file_.size() >= HeaderSize + PaletteBlockSize && byteAt(file_, file_.size() - PaletteBlockSize) == PaletteMarker;
        for (size_t i = 0; i < 256; ++i) {
            if (hasPalette) {
                // The 1 steps over the marker. Entry 255 starts 3 bytes before the end, so its
                // blue is the file's last byte.
                const size_t entry = file_.size() - PaletteBlockSize + 1 + 3 * i;
                putEntry(bmp, offset + 4 * i, byteAt(file_, entry), byteAt(file_, entry + 1), byteAt(file_, entry + 2));
            } else {
                const auto grey = static_cast<uint8_t>(i);
                putEntry(bmp, offset + 4 * i, grey, grey, grey);
            }
        }
    }

    void LineToRow(const std::vector<uint8_t>& line, std::vector<uint8_t>& row) const override { row = line; }
};

// A line holds four planes of bytesPerLine bytes one after the other, decoded as one stretch, so
// that a run may cross from plane to plane.
class TDecoder16 : public TDecoder {
public:
    using TDecoder::TDecoder;

protected:
    uint16_t BitCount() const override { return 4; }
    uint32_t ColoursUsed() const override { return 0; }
    size_t PaletteSize() const override { return 64; }
    size_t LineLength() const override { return 4 * static_cast<size_t>(bytesPerLine_); }
    size_t RowLength() const override { return 4 * static_cast<size_t>(bytesPerLine_); }

    // The 16 colours sit in header bytes 16 to 63, which PcxToBmp has made sure exist.
    void FillPalette(std::string& bmp, size_t offset) const override
    {
        for (size_t i = 0; i < 16; ++i)
            putEntry(bmp, offset + 4 * i, byteAt(file_, 16 + 3 * i), byteAt(file_, 17 + 3 * i), byteAt(file_, 18 + 3 * i));
    }

    // Each byte of each plane holds one bit of eight pixels; a BMP byte holds two whole pixels.
    void LineToRow(const std::vector<uint8_t>& line, std::vector<uint8_t>& row) const override
    {
        const auto planeLength = static_cast<size_t>(bytesPerLine_);
        for (size_t k = 0; k < planeLength; ++k) {
            const uint8_t planes[4] = {line[k], line[planeLength + k], line[2 * planeLength + k], line[3 * planeLength + k]};
            for (int pair = 0; pair < 4; ++pair) {
                uint8_t out = 0;
                for (int pixel = 0; pixel < 2; ++pixel) {
                    // The leftmost pixel is the highest bit: pair 0 takes bits 7 and 6, pair 3
                    // bits 1 and 0.
                    const int bit = 7 - (2 * pair + pixel);
                    uint8_t index = 0;
                    for (int p = 0; p < 4; ++p)
                        index |= static_cast<uint8_t>(((planes[p] >> bit) & 1) << p);
                    // Plane p gives bit p of the index, so a pixel set in planes 0 and 2 has index
                    // 5. The left pixel goes in the high half: indices 5 and 1 make 0x51.
                    out |= static_cast<uint8_t>(index << (pixel == 0 ? 4 : 0));
                }
                row[4 * k + static_cast<size_t>(pair)] = out;
            }
        }
    }
};

}  // namespace

// With no value returned, LoadPcxPicture tries the data as a BMP. The first byte is tested before
// the length, so that a short file of another kind is not reported as a damaged PCX.
std::optional<std::string> PcxToBmp(std::string_view pcx)
{
    constexpr uint8_t Manufacturer = 10;
    if (pcx.empty() || byteAt(pcx, 0) != Manufacturer)
        return std::nullopt;
    if (pcx.size() < HeaderSize)
        damaged("the header is incomplete");
    const uint8_t bits = byteAt(pcx, 3);
    const uint8_t planes = byteAt(pcx, 65);
    const bool colours256 = bits == 8 && planes == 1;
    const bool colours16 = bits == 1 && planes == 4;
    if (!colours256 && !colours16)
        return std::nullopt;
    // The corners are inclusive, so 0 to 639 is 640 wide. The subtraction is done in int, so
    // swapped corners give 0 or less instead of wrapping.
    const int32_t width = wordAt(pcx, 8) - wordAt(pcx, 4) + 1;
    const int32_t height = wordAt(pcx, 10) - wordAt(pcx, 6) + 1;
    const int32_t bytesPerLine = wordAt(pcx, 66);
    if (width <= 0 || height <= 0)
        damaged("the picture has no pixels");
    // bytesPerLine counts one plane: one pixel per byte with 256 colours, eight with 16, so width
    // 640 needs 640 or 80. This also keeps the line length above 0.
    if (static_cast<int64_t>(bytesPerLine) * (colours256 ? 1 : 8) < width)
        damaged("the lines are shorter than the picture is wide");
    std::unique_ptr<TDecoder> decoder;
    if (colours256)
        decoder = std::make_unique<TDecoder256>(pcx, width, height, bytesPerLine);
    else
        decoder = std::make_unique<TDecoder16>(pcx, width, height, bytesPerLine);
    return decoder->Decode();
}

QImage LoadPcxPicture(std::string_view bytes)
{
    // The view may point into bmp, which therefore has to live until Qt has read the data.
    const std::optional<std::string> bmp = PcxToBmp(bytes);
    const std::string_view data = bmp ? std::string_view(*bmp) : bytes;
    QImage image;
    if (data.size() > MaxBmpSize || !image.loadFromData(reinterpret_cast<const uchar*>(data.data()), static_cast<int>(data.size()), "BMP"))
        throw EInvalidPicture("Bitmap image is not valid");
    return image;
}

}  // namespace qarven
