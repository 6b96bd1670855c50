/*
 * Compares the INI that writeCampaignIni() leaves on disk with a stored sample, adapted to the
 * drive letter by expectedIni(), and checks overwriting and the failure for a missing folder.
 */
#include "campaign_ini.h"
#include "failure.h"

#include "files.h"

#include <gtest/gtest.h>

using namespace testing_files;
using voxt::writeCampaignIni;

namespace {

// The expected file for drive E; the drive letter stands in the four cut-scene lines only.
std::string expectedIni(char drive) {
    std::string text = readFile(VOXT_TEST_DATA_DIR "\\voxt_E.ini");
    int replaced = 0;
    // The step past each hit keeps the loop moving when the letter put in is 'E' again.
    for (size_t at = 0; (at = text.find("=E:\\voxtcs", at)) != std::string::npos; ++at, ++replaced)
        text[at + 1] = drive;
    EXPECT_EQ(replaced, 4);
    return text;
}

}  // namespace

TEST(CampaignIni, IsWrittenByteForByteWithTheDriveLetterAsGiven) {
    const std::string folder = "G:\\" + caseName() + "\\";
    freshFolder(folder);
    // A lower-case letter and even a backslash must come through unaltered.
    for (char drive : {'E', 'e', '\\'}) {
        SCOPED_TRACE(std::string("drive letter ") + drive);
        writeCampaignIni(folder, drive);
        const std::string written = readFile(folder + "voxt.ini");
        EXPECT_EQ(written, expectedIni(drive));
        EXPECT_EQ(written.substr(written.size() - 4), "\r\n\r\n");
    }
}

TEST(CampaignIni, ReplacesALongerFileWhole) {
    const std::string folder = "G:\\" + caseName() + "\\";
    freshFolder(folder);
    // Old bytes left behind the new text would break the comparison.
    writeFile(folder + "voxt.ini", std::string(20000, 'x') + "\r\n[Episode9]\r\n");
    writeCampaignIni(folder, 'E');
    EXPECT_EQ(readFile(folder + "voxt.ini"), expectedIni('E'));
}

TEST(CampaignIni, FailureNamesTheFile) {
    try {
        writeCampaignIni("G:\\no such folder\\", 'E');
        FAIL() << "no failure";
    } catch (const voxt::Failure& failure) {
        // The failure carries the joined path, not just the folder.
        EXPECT_EQ(failure.file(), "G:\\no such folder\\voxt.ini");
        EXPECT_FALSE(failure.systemText().empty());
    }
}
