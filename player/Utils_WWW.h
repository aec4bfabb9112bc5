// Application files carried inside HTML pages: the payload stands between a fixed opening marker and one of
// two fixed closing notices, which a browser without the player shows with a link.
#pragma once

#include <string>

namespace qarven {

struct CarrierSettings {
    // The pages the notices link to; they must match what the environment writes into its pages.
    std::string russianLink = "http://www.qarven.ru/qvx.htm";
    std::string englishLink = "http://www.qarven.ru/qvx_e.htm";
};
CarrierSettings& Carrier();

// The opening marker and the two closing notices, in Windows-1251.
std::string CarrierOpening();
std::string RussianCarrierClosing();
std::string EnglishCarrierClosing();

// File names are names of the language (Windows-1251), as everywhere in the interpreter.
// True when the file holds the opening marker and one of the closing notices (letter case ignored).
bool CarriesApplication(const std::string& fileName);
// Writes the payload of page to applicationFile; true when all of it was written. The page is deleted
// afterwards when deletePage is set and the payload was written.
bool ExtractCarriedApplication(const std::string& page, const std::string& applicationFile, bool deletePage);

}  // namespace qarven
