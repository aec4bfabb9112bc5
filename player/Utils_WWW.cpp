#include "Utils_WWW.h"

#include "Cp1251.h"
#include "FileHelpers.h"
#include "TextUtils.h"

#include <cstdio>
#include <fstream>
#include <vector>

namespace qarven {

namespace {

int32_t find(const std::string& file, const std::string& text) { return FindTextInFile(file, text, 0, 0); }

}  // namespace

CarrierSettings& Carrier()
{
    static CarrierSettings settings;
    return settings;
}

std::string CarrierOpening() { return "<QARVEN><!--"; }

std::string RussianCarrierClosing()
{
    return Utf8ToCp1251("--></QARVEN></HEAD><BODY>Данный файл может быть правильно просмотрен только в среде <a href=\"" +
                        Carrier().russianLink + "\">QARVEN</a> версий 10.42 или более поздних совместимых с ней");
}

std::string EnglishCarrierClosing()
{
    return "--></QARVEN></HEAD><BODY>This file may run under <a href=\"" + Carrier().englishLink +
           "\">QARVEN</a> environment only, version 10.42 or compatible later one";
}

bool CarriesApplication(const std::string& fileName)
{
    return find(fileName, CarrierOpening()) != 0 &&
           (find(fileName, RussianCarrierClosing()) != 0 || find(fileName, EnglishCarrierClosing()) != 0);
}

bool ExtractCarriedApplication(const std::string& page, const std::string& applicationFile, bool deletePage)
{
    const int32_t opening = find(page, CarrierOpening());
    const int32_t russian = find(page, RussianCarrierClosing());
    const int32_t closing = russian > 0 ? russian : find(page, EnglishCarrierClosing());
    const auto markerLength = static_cast<int32_t>(CarrierOpening().size());
    // A closing notice that starts inside the opening marker would give a negative payload.
    if (opening == 0 || closing == 0 || closing < opening + markerLength)
        return false;
    const auto length = static_cast<size_t>(closing - opening - markerLength);

    std::ifstream in(NativePath(page), std::ios::binary);
    in.seekg(opening - 1 + markerLength);
    std::vector<char> payload(length);
    if (!in || !in.read(payload.data(), static_cast<std::streamsize>(length)))
        return false;
    in.close();

    bool written;
    {
        std::ofstream out(NativePath(applicationFile), std::ios::binary | std::ios::trunc);
        written = out && out.write(payload.data(), static_cast<std::streamsize>(length)) && out.flush();
    }
    if (written && deletePage)
        std::remove(NativePath(page).c_str());
    return written;
}

}  // namespace qarven
