/*
 * Installs the campaign by copying the files of a fixed table, writing the INI over the copied
 * one, then running the sound-archive step inside the game folder. The table's sources are
 * relative, so the current folder must be the medium's until the copies are done.
 */
#include "installation.h"

#include "campaign_ini.h"
#include "sound_archive.h"

#include <windows.h>

namespace voxt {

const CampaignFile kCampaignFiles[20] = {
    {"data\\dll", "voxtrun.dll"},   {"data\\m1", "voxte1m1.map"}, {"data\\m2", "voxte1m2.map"},
    {"data\\m3", "voxte1m3.map"},   {"data\\m4", "voxte1m4.map"}, {"data\\m5", "voxte1m5.map"},
    {"data\\m6", "voxte1m6.map"},   {"data\\m7", "voxte1m7.map"}, {"data\\m8", "voxte1m8.map"},
    {"data\\m9", "voxte1m9.map"},   {"data\\hold", "voxthold.map"}, {"data\\cfg", "voxt.ini"},
    {"data\\add", "trakfuse.exe"},  {"data\\purge", "purge.exe"}, {"data\\voxt", "voxt.exe"},
    {"data\\com", "voxt.com"},      {"data\\t2", "track2.mid"},   {"data\\t3", "track3.mid"},
    {"data\\t4", "track4.mid"},     {"data\\t5", "track5.mid"},
};

std::string gameFolder(const std::string& text) {
    // The last character, not the last byte: in a double-byte code page the second byte of a
    // character can be the backslash's (KATAKANA SO is 0x83 0x5C in code page 932).
    const char* begin = text.c_str();
    if (!text.empty() && *CharPrevA(begin, begin + text.size()) == '\\') return text;
    return text + '\\';
}

namespace {

void switchToMedium(System& system, char mediumDrive) {
    system.changeDrive(std::string(1, mediumDrive));
    system.changeFolder(system.ownFolder());
}

}  // namespace

void installCampaign(System& system, const std::string& pathText) {
    const std::string folder = gameFolder(pathText);
    // The first copy that fails throws out of the function, leaving the earlier copies in place
    // and the INI unwritten.
    for (const CampaignFile& file : kCampaignFiles)
        system.copyFile(file.source, folder + file.destination);

    // gameFolder returns at least "\", so there is a first character even for empty text.
    const char gameDrive = folder[0];
    const char mediumDrive = system.ownFolder()[0];
    writeCampaignIni(folder, mediumDrive);

    try {
        // The archive step uses bare file names, so the game folder must be current before it
        // runs.
        system.changeDrive(std::string(1, gameDrive));
        system.changeFolder(folder);
        soundArchiveStep(system);
        switchToMedium(system, mediumDrive);
    } catch (const std::exception&) {
        system.messageBox(kCustomResourcesFailure, kSetupTitle);
        // The failure may have left the game folder current; a throw from here reaches the caller.
        switchToMedium(system, mediumDrive);
    }
}

}  // namespace voxt
