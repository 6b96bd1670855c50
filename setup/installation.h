// The installation of the campaign from the medium into the game folder.
#pragma once

#include "system.h"

#include <string>

namespace voxt {

constexpr char kSetupTitle[] = "VOXT Setup";

struct CampaignFile {
    const char* source;       // relative to the medium's folder
    const char* destination;  // a file name in the game folder
};

// The twenty files that an installation copies, in their order.
extern const CampaignFile kCampaignFiles[20];

// The game folder rule: one "\" is appended when the text's last character is not one.
std::string gameFolder(const std::string& text);

// Copies the campaign files into the game folder named by `pathText`, writes the campaign
// INI there and performs the sound-archive step in it. The current drive and folder must
// be setup's own folder; they are that again afterwards. A failure of the sound-archive
// part is reported in a message box; a failure of the copies or of the INI is thrown.
void installCampaign(System& system, const std::string& pathText);

}  // namespace voxt
