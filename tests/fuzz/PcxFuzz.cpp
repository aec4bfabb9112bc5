// Feeds arbitrary bytes to the PCX reader; a BMP that comes out must be as long as its header says.
#include "Pcxctrl.h"
#include "PictureLoader.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        const auto bmp = qarven::PcxToBmp(std::string_view(reinterpret_cast<const char*>(data), size));
        if (bmp) {
            uint32_t declared = 0;
            for (int i = 5; i >= 2; --i)
                declared = declared << 8 | static_cast<uint8_t>((*bmp)[static_cast<size_t>(i)]);
            if (declared != bmp->size())
                std::abort();
        }
    } catch (const qarven::EInvalidPicture&) {
    }
    return 0;
}
