// The terms of use and the readme as the programs hold them (texts.rc builds them in the
// same way as setup does): their length, their lines and the characters they must and must
// not hold.
#include "texts.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kLicence = 1;  // the ids of texts.rc
constexpr int kReadme = 2;

// The null module is the test program itself, into which the texts are built. A missing resource
// gives an empty string, which each test stops on first. The size must be asked for, since raw
// resource data carries no terminator.
std::string resourceText(int id) {
    HRSRC found = FindResourceA(nullptr, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(10));  // RT_RCDATA
    HGLOBAL loaded = found ? LoadResource(nullptr, found) : nullptr;
    if (!loaded) return {};
    return std::string(static_cast<const char*>(LockResource(loaded)), SizeofResource(nullptr, found));
}

// A text split into its lines, each of which must end in CR LF.
struct Lines {
    // Splits at each CR LF and then measures the pieces. "a\r\n\r\nb" gives the lines "a" and "",
    // one empty line, a longest of 1, and "b" as unterminated.
    explicit Lines(const std::string& text) {
        size_t at = 0;
        for (size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
            lines.push_back(text.substr(at, end - at));
        unterminated = text.substr(at);
        for (const std::string& line : lines) {
            if (line.empty()) ++empty;
            if (line.size() > longest) longest = line.size();
            // The pairs are already cut out, so a CR or LF found here stood alone: "a\nb\r\n" is
            // one line with one stray break. The unterminated rest is not searched.
            for (char ch : line)
                if (ch == '\r' || ch == '\n') ++strayBreaks;
        }
    }
    size_t startingWith(const std::string& start) const {
        size_t n = 0;
        // Each comparison adds 0 or 1. A line shorter than `start` compares unequal and adds 0.
        for (const std::string& line : lines) n += line.compare(0, start.size(), start) == 0;
        return n;
    }

    std::vector<std::string> lines;
    std::string unterminated;  // what follows the last CR LF
    size_t empty = 0, longest = 0, strayBreaks = 0;
};

// Counts bytes, which are characters here because the texts use a single-byte code page.
size_t count(const std::string& text, char ch) {
    size_t n = 0;
    for (char c : text) n += c == ch;
    return n;
}

// The text with an address replaced by as many characters as the usual address has: the texts'
// lines have their lengths with the usual addresses, whatever addresses a build puts in.
std::string withUsualLength(std::string text, const std::string& address, size_t usualLength) {
    // Moving on by usualLength skips the dots just put in. With an address of 35 characters and a
    // usual length of 28, a line of 40 characters is measured as 33.
    for (size_t at = 0; (at = text.find(address, at)) != std::string::npos; at += usualLength)
        text.replace(at, address.size(), usualLength, '.');
    return text;
}

std::string joinedLines(std::string text) {
    // Each line end becomes one space, so a sentence wrapped over several lines can be found as a
    // single string.
    for (size_t at; (at = text.find("\r\n")) != std::string::npos;) text.replace(at, 2, " ");
    return text;
}

}  // namespace

const std::string kWebAddress = VOXT_WEB_ADDRESS;

TEST(Texts, TheTermsOfUseHaveTheirFormWithTheWebAddressPutIn) {
    const std::string text = resourceText(kLicence);
    ASSERT_FALSE(text.empty()) << "no terms-of-use text";
    // Only the line measurements use the text with the usual lengths; the size, the character
    // counts and the searches below work on the real text.
    const Lines form(withUsualLength(text, kWebAddress, texts::kUsualWebAddress));

    // The expected size moves with the address: one of 35 characters gives 5525 + 35 - 28 = 5532.
    EXPECT_EQ(text.size(), texts::licenceLength(kWebAddress)) << "characters";
    EXPECT_EQ(form.lines.size(), 102u) << "lines";
    EXPECT_EQ(form.unterminated, "") << "after the last CR LF";
    EXPECT_EQ(form.strayBreaks, 0u) << "CR or LF outside a CR LF";
    EXPECT_EQ(form.empty, 17u) << "empty lines";
    EXPECT_EQ(form.longest, 93u) << "characters of the longest line";
    // back() on an empty vector is undefined, so the test has to stop here if there are no lines.
    ASSERT_FALSE(form.lines.empty());
    EXPECT_NE(form.lines.back(), "") << "an empty line at the end";
    EXPECT_EQ(form.startingWith("\xB7 "), 8u) << "list items";
    // Together with the check before it, this shows that each middle dot starts a list item: eight
    // lines begin with one, and the text holds eight.
    EXPECT_EQ(count(text, '\xB7'), 8u) << "middle dots";
    EXPECT_EQ(count(text, '"'), 0u) << "double quotation marks";
    EXPECT_EQ(count(text, '\t'), 0u) << "tabs";
    // The words after the address are part of the search, so it must stand in its sentence and not
    // just somewhere in the text.
    EXPECT_NE(text.find(kWebAddress + ". Its address may change"), std::string::npos)
        << "no " << kWebAddress;
    // A setting that the build failed to replace would still show its "@VOXT_" start.
    EXPECT_EQ(text.find('@' + std::string("VOXT_")), std::string::npos) << "a setting not put in";
}

TEST(Texts, TheReadmeHasItsFormWithTheAddressesPutIn) {
    const std::string text = resourceText(kReadme);
    ASSERT_FALSE(text.empty()) << "no readme text";
    const std::string address = VOXT_CONTACT_EMAIL;
    // The web address is evened out first, then the contact address in the result, so both count
    // with their usual lengths in the line measurements.
    const Lines form(withUsualLength(withUsualLength(text, kWebAddress, texts::kUsualWebAddress),
                                     address, texts::kUsualContactAddress));

    // Both addresses shift the size: a web address of 30 characters and a contact address of 25
    // give 16133 + 2 + 4 = 16139.
    EXPECT_EQ(text.size(), texts::readmeLength(kWebAddress, address)) << "characters";
    EXPECT_EQ(form.lines.size(), 408u) << "lines";
    EXPECT_EQ(form.unterminated, "") << "after the last CR LF";
    EXPECT_EQ(form.strayBreaks, 0u) << "CR or LF outside a CR LF";
    EXPECT_EQ(form.empty, 71u) << "empty lines";
    // An upper limit, unlike the exact length asked of the terms of use: shorter lines pass, and
    // 59 characters fail.
    EXPECT_LE(form.longest, 58u) << "characters of the longest line";

    size_t contentsLines = 0;
    // Counts the lines that have text after a leading tab and no second tab; a line with a tab
    // alone does not count.
    for (const std::string& line : form.lines)
        contentsLines += line.size() > 1 && line[0] == '\t' && line.find('\t', 1) == std::string::npos;
    EXPECT_EQ(contentsLines, 13u) << "lines that start with one tab and hold no other";
    // Thirteen lines with one tab each already account for all 13, so a tab in any other line
    // makes this fail.
    EXPECT_EQ(count(text, '\t'), 13u) << "tabs";
    EXPECT_EQ(count(text, '\''), 0u) << "plain apostrophes";
    EXPECT_EQ(count(text, '\xE4'), 1u) << "accented letters a with diaeresis";

    EXPECT_NE(text.find(address), std::string::npos) << "no " << address;
    // The line breaks on both sides require this heading to fill a line of its own.
    EXPECT_NE(text.find("\r\n" + kWebAddress + " - the official VOXT web site:\r\n"),
              std::string::npos)
        << "no " << kWebAddress;
    EXPECT_EQ(text.find('@' + std::string("VOXT_")), std::string::npos) << "a setting not put in";
    const std::string feedback =
        "Comments? Queries? Complaints? Compliments? Need a hint? Send an e-mail to";
    // The feedback sentence may be wrapped at any word, so it is looked for in the joined text.
    const std::string joined = joinedLines(text);
    EXPECT_NE(joined.find(feedback), std::string::npos) << "no feedback sentence";
    // Kept apart from the check before it, so that a failure tells a changed sentence from a wrong
    // address after it.
    EXPECT_NE(joined.find(feedback + " " + address), std::string::npos)
        << "the feedback sentence is not followed by the address";
}
