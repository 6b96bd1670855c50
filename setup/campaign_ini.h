// The campaign INI "voxt.ini": the game's episode-and-map definition of the campaign.
#pragma once

#include <string>

namespace voxt {

// The whole file: 138 lines, each ended by CR LF. `mediumDrive` is the drive letter of
// the installation medium, whose root holds the cut-scene files; it is written as given.
std::string campaignIni(char mediumDrive);

// Writes campaignIni(mediumDrive) to gameFolder + "voxt.ini", replacing any former
// content; `gameFolder` ends in "\".
void writeCampaignIni(const std::string& gameFolder, char mediumDrive);

}  // namespace voxt
