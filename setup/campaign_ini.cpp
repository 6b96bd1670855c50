/*
 * Builds the campaign INI as one string and writes it to disk in a single call. campaignIni walks
 * kEpisode1Maps twice, first for the map list of [Episode1] and then for a section per map, so a
 * row added to the table appears in both. Lines gathers the text and ends each line with CR LF.
 * writeCampaignIni creates the file only after the text is complete.
 */
#include "campaign_ini.h"

#include "failure.h"

#include <windows.h>

namespace voxt {

namespace {

// One map's section. `name` needs at least eight characters, because campaignIni takes the map
// number from name[7]: "VOXTE1M3" gives '3' and the line "Map3 = VOXTE1M3".
struct MapSection {
    const char* name;
    const char* title;
    const char* song;
    char track;
    char endingA;  // '\0': the section has no EndingA and EndingB lines
    char endingB;
    // Unused places are null, and the first null ends the list, so messages must stand without
    // gaps.
    const char* messages[4];
};

// The order of the rows is the order of the lines and sections in the file.
const MapSection kEpisode1Maps[] = {
    {"VOXTE1M1", "Ossivane", "PESTIS", '2', '2', '2', {"Time for a hasty retreat!"}},
    {"VOXTE1M2", "Grellmarch", "UNHOLY", '3', '3', '3', {}},
    {"VOXTE1M3", "Thornwake", "TRACK3", '9', '4', '4',
     {"You hear stone sliding in a chamber above."}},
    {"VOXTE1M4", "Ferrowgate", "TRACK4", '3', '5', '5', {}},
    {"VOXTE1M5", "Harrowick", "cblood4", '8', '6', '9', {}},
    {"VOXTE1M6", "Ravelhurst", "cblood3", '9', '7', '7', {}},
    {"VOXTE1M7", "Brindlecross", "UNHOLY", '3', '8', '8', {}},
    {"VOXTE1M8", "Lumbrecht", "TRACK5", '5', '\0', '\0', {}},
    {"VOXTE1M9", "Vessgard", "TRACK2", '8', '6', '6',
     {"This handle is far too slippery to grip.", "Temperature control valves unlocked.",
      "Boiler temperature increasing.", "Boiler temperature critical!"}},
};

// Round brackets matter here: in braces, 76 and ';' would become a string of two characters.
const std::string kSeparator(76, ';');
// 74 + 2 characters keep this line as wide as kSeparator.
const std::string kStarredSeparator = std::string(74, ';') + "*;";

// Each << adds a whole line, so the pieces of one line are joined with + first, and "" makes an
// empty line. key() pads "Title" with 16 - 5 = 11 spaces; a key longer than 16 characters would
// wrap the unsigned count round and make the string constructor throw.
class Lines {
public:
    Lines& operator<<(const std::string& line) {
        text_ += line;
        text_ += "\r\n";
        return *this;
    }
    // A key line of a map section: the key padded to 16 characters, then "= " and the value.
    void key(const std::string& key, const std::string& value) {
        *this << key + std::string(16 - key.size(), ' ') + "= " + value;
    }
    // Moves the text out, so it is called last.
    std::string take() { return std::move(text_); }

private:
    std::string text_;
};

// Writes the section of VOXTHOLD, the map that episodes 2 to 4 name as their Map1. Each call
// repeats the same section under another episode heading.
void placeholderEpisode(Lines& out, const char* number, const char* title) {
    out << kSeparator << std::string(";Episode ") + number << std::string(";") + title << "";
    out << "[VOXTHOLD]";
    out.key("Title", "Episode not yet released.");
    out.key("Author", "Vantreth");
}

}  // namespace

std::string campaignIni(char mediumDrive) {
    const std::string drive(1, mediumDrive);
    Lines out;
    out << "[Episode1]"
        << "        CutSceneA=" + drive + ":\\voxtcs1.smk"
        << "        CutWavA=" + drive + ":\\voxtcs1.wav"
        << "        CutSceneB=" + drive + ":\\voxtcs2.smk"
        << "        CutWavB=" + drive + ":\\voxtcs2.wav"
        << "        Title   = Morrowgrave";
    for (const MapSection& map : kEpisode1Maps)
        out << std::string("        Map") + map.name[7] + " = " + map.name;
    out << "";
    out << "[Episode2]" << "        Title   = Durnlock TC" << "        Map1 = VOXTHOLD" << "";
    out << "[Episode3]" << "        Title   = Scarvel TC" << "        Map1 = VOXTHOLD" << "";
    out << "[Episode4]" << "        Title   = Wendlemire" << "        Map1 = VOXTHOLD" << "";

    out << kSeparator
        << ";;Vorthane Initialization File 2007                                       ;;"
        << ";;                                                                        ;;"
        << ";;If you aren't the creator of this campaign, or one                      ;;"
        << ";;of his affiliates, you shouldn't be reading this!                       ;;"
        << kSeparator << "" << "";

    out << kStarredSeparator << ";Episode 1" << ";Morrowgrave" << "";
    for (const MapSection& map : kEpisode1Maps) {
        out << std::string("[") + map.name + "]";
        out.key("Title", map.title);
        out.key("Author", "Vantreth");
        out.key("Song", map.song);
        out.key("Track", std::string(1, map.track));
        // Tests for the NUL character, not the digit '0'. VOXTE1M8 has NUL here and gets neither
        // ending line.
        if (map.endingA) {
            out.key("EndingA", std::string(1, map.endingA));
            out.key("EndingB", std::string(1, map.endingB));
        }
        // The bound is tested before the element is read, which matters for VOXTE1M9, where all
        // four messages are set and no null ends the list.
        for (int i = 0; i < 4 && map.messages[i]; ++i)
            out.key("Message" + std::to_string(i + 1), map.messages[i]);
        out << "";
    }

    placeholderEpisode(out, "2", "Durnlock TC");
    placeholderEpisode(out, "3", "Scarvel TC");
    placeholderEpisode(out, "4", "Wendlemire");
    out << "";
    return out.take();
}

void writeCampaignIni(const std::string& gameFolder, char mediumDrive) {
    const std::string path = gameFolder + "voxt.ini";
    const std::string text = campaignIni(mediumDrive);
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) throwLastError("Cannot create", path);
    DWORD written = 0;
    const BOOL ok = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    // Saved at once, because CloseHandle may change the thread's error code.
    const DWORD writeError = GetLastError();
    // Closed before the write is judged, so that a failed write does not leave the handle open.
    if (!CloseHandle(file)) throwLastError("Cannot close", path);
    if (!ok || written != text.size()) {
        // A short write can return success and leave no error code, so it is reported as a full
        // disk; otherwise the saved code is put back.
        SetLastError(ok ? ERROR_HANDLE_DISK_FULL : writeError);
        throwLastError("Cannot write", path);
    }
}

}  // namespace voxt
