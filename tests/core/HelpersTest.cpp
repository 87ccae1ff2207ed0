/*
 * Compares the results of small helpers with literal answers: durations, dates, validation,
 * conversions, chances, log masking and the install id. Most tests are plain calls that need no
 * game running, while the last one builds a Runtime and works through the Store. The checks are
 * EXPECT macros, so a failed row doesn't stop the rows after it.
 */
#include "core/Helpers.h"

#include <gmock/gmock.h>

#include "core/DebugController.h"
#include "core/Extension.h"
#include "core/TrackedBundleVersion.h"
#include "engine/data/Encoding.h"
#include "engine/scene/Runtime.h"

using namespace Tallowfen;
using namespace testing;

namespace {

// The format ends at minutes, so a text carries no seconds. The parse result is unwrapped at once,
// so each text must match the format.
DateTime At(const char* text) {
    return ParseTime(text, "%Y-%m-%d %H:%M").value();
}

TEST(Helpers, DurationsReadAsPlayersSeeThem) {
    // Trailing spaces are part of the expected texts. With true, GetTimerString drops leading
    // empty parts down to minutes and seconds; with false it keeps all four. Fractions of a second
    // are cut, so 24h and 999ms still counts as exactly a day. The short forms can round up
    // instead: 30s gives "1m " and a full 3600 gives "2h ". INT_MIN is 24855 days and 11648
    // seconds, hence 03:14:08 with one sign in front.
    const std::pair<std::string, std::string> cases[] = {
        {Helpers::GetTimerString(26h + 3min + 4s, true), "01:02:03:04"},
        {Helpers::GetTimerString(1h, true), "01:00:00"},
        // A countdown from exactly a day keeps one form all the way down; a longer one shows its day part.
        {Helpers::GetTimerString(24h, true), "24:00:00"},
        {Helpers::GetTimerString(24h + 999ms, true), "24:00:00"},
        {Helpers::GetTimerString(24h - 1s, true), "23:59:59"},
        {Helpers::GetTimerString(24h + 1s, true), "01:00:00:01"},
        {Helpers::GetTimerString(24h, false), "01:00:00:00"},
        {Helpers::GetTimerString(59min + 59s + 999ms, true), "59:59"},
        {Helpers::GetTimerString(3s, false), "00:00:00:03"},
        {Helpers::GetTimerString(-5s, true), "00:00"},
        {Helpers::GetTimerFromTimeSpawn(45s), "45s"},
        {Helpers::GetTimerFromTimeSpawn(1h + 5s), "01h 00m 05s"},
        {Helpers::GetTimerFromTimeSpawn(48h), "02d 00h 00m 00s "},
        {Helpers::GetShortTimeSpanStringFromSeconds(26h + 3min, true), "1d 2h"},
        {Helpers::GetShortTimeSpanStringFromSeconds(3min + 4s, true), "3m 4s"},
        {Helpers::GetShortTimeSpanStringFromSeconds(30s, false), "1m "},
        {Helpers::GetTimeStringFromSeconds(86400, true), "1d 0h"},
        {Helpers::GetTimeStringFromSeconds(3600, false), "1h "},
        {Helpers::GetTimeStringFromSeconds(61, false), "1m 1s"},
        {Helpers::GetShortTimeStringFromSeconds(3600, false), "2h "},
        {Helpers::GetShortTimeStringFromSeconds(-1, false), "0s"},
        {Helpers::GetDurationAsString(93784), "1.02:03:04"},
        {Helpers::GetDurationAsString(INT_MIN), "-24855.03:14:08"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Helpers, DaysAndMonthsGoByTheCalendar) {
    // Two minutes that cross midnight make a day, while almost 24 hours within one date, in the
    // next check, do not.
    EXPECT_TRUE(Helpers::IsAtLeastOneDayLater(At("2026-12-31 23:59"), At("2027-01-01 00:01")));
    EXPECT_FALSE(Helpers::IsAtLeastOneDayLater(At("2027-01-01 00:01"), At("2027-01-01 23:59")));
    EXPECT_TRUE(Helpers::IsLastMonth(At("2026-12-31 00:00"), At("2027-01-01 00:00")));
    // The first date lies after the second. Comparing month numbers alone, 1 against 6, would
    // wrongly answer yes, and for December and January above it would answer no.
    EXPECT_FALSE(Helpers::IsLastMonth(At("2028-01-01 00:00"), At("2027-06-01 00:00")));
    EXPECT_TRUE(Helpers::IsTheNextDayOrLater(At("2027-01-01 00:00"), At("2027-01-03 00:00")));
    EXPECT_FALSE(Helpers::IsTheNextDayOrLater(At("2027-01-01 23:59"), At("2027-01-01 00:00")));
    // Times outside the range of an int are clamped to its ends rather than wrapped.
    EXPECT_EQ(Helpers::UnixTimestampFromDateTime(EarliestTime), INT_MIN);
    EXPECT_EQ(Helpers::UnixTimestampFromDateTime(Helpers::TimeFromUnixTimestamp(INT64_MAX)), INT_MAX);
}

TEST(Helpers, ValidatesNamesAndAddresses) {
    // Names of three and of sixteen characters mark the accepted bounds. An underscore may end a
    // name but not begin it, as "_abc" below shows.
    for (const char* name : {"ab1", "A_b-c", "sixteen_letters_"}) EXPECT_TRUE(Helpers::ValidateUserName(name)) << name;
    for (const char* name : {"", "ab", "_abc", "a b c", "Jörg", "abc\n", "seventeen_letters"}) {
        EXPECT_FALSE(Helpers::ValidateUserName(name)) << name;
    }
    for (const char* mail : {"a@b.c", "o'neil+x@mail.my-host.org"}) EXPECT_TRUE(Helpers::ValidateMail(mail)) << mail;
    for (const char* mail : {"", "a@b", "@b.de", "a@@b.de", "a b@c.de", "a@-b.de", "a@b..de", "a@b.d3", "a@b.de."}) {
        EXPECT_FALSE(Helpers::ValidateMail(mail)) << mail;
    }
    // A matcher that recurses once per character could exhaust the stack on a text this long, so
    // the call has to come back with a plain false.
    EXPECT_FALSE(Helpers::ValidateMail("a@" + std::string(1'000'000, 'b') + ".de"));
}

TEST(Helpers, ConvertsTextsColoursAndBits) {
    EXPECT_EQ(Helpers::CalculateMD5Hash("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // The letter ä takes two bytes in UTF-8 but is hashed as a single question mark, so the
    // replacement goes by character and not by byte.
    EXPECT_EQ(Helpers::CalculateMD5Hash("aä"), Helpers::CalculateMD5Hash("a?"));
    EXPECT_EQ(Helpers::FirstLetterToUpper("über uns"), "Über uns");
    EXPECT_EQ(Helpers::ColorToHex(Helpers::HexToColor("#ff8000cc")), "FF8000");
    EXPECT_EQ(Helpers::HexToColor("#ff80").a, 0);
    // The input 20 lies beyond the range 0 to 10. Clamped, it gives the end value 100; carried on
    // along the line it would give 0.
    EXPECT_EQ(Helpers::FXLinear(20, 0, 10, 200, 100, true), 100);
    // Reading starts at index 1, and the bits true, false, true make 5. The width of 8 may reach
    // past the end of the list.
    EXPECT_EQ(Extension::GetNumeral({false, true, false, true}, 1, 8), 5);
    EXPECT_EQ(Extension::GetNumeral({true}, 0, 33), 0);
    EXPECT_TRUE(TrackedBundleVersion::Version_1_8_5 < TrackedBundleVersion::Current());
    EXPECT_TRUE(TrackedBundleVersion::Current() == "1.8.6");
}

TEST(Helpers, ChancesComeOutAsGiven) {
    Random::Seed(1);
    const std::vector<char> members{'a', 'b', 'c'};
    std::map<int, int> picks;
    int hits = 0;
    for (int i = 0; i < 4000; ++i) {
        // The map gains a key only when an index comes up, so the ElementsAre below also proves
        // that the member with weight 0 was not picked.
        ++picks[Helpers::PickRandomMemberIndexWithProbability(members, {75, 0, 25})];
        hits += Helpers::RollTwoFaceDiceWithChance(0.25f);
    }
    // Of 4000 draws, 75 percent is 3000 with a standard deviation of about 27, so a margin of 120
    // leaves room for chance.
    const auto about = [](int count) { return AllOf(Gt(count - 120), Lt(count + 120)); };
    EXPECT_THAT(picks, ElementsAre(Pair(0, about(3000)), Pair(2, about(1000))));
    EXPECT_THAT(hits, about(1000));

    EXPECT_EQ(Helpers::PickRandomMemberIndexWithProbability(members, {50, 50}), -1);
    // There are enough weights here, but they add up to 95 and not 100, so nothing is picked.
    EXPECT_EQ(Helpers::PickRandomMemberIndexWithProbability(members, {50, 40, 5}), -1);
    EXPECT_THAT(Helpers::GetIndexOfNRandomMembers(4, 4, 7), Optional(UnorderedElementsAre(0, 1, 2, 3)));
    EXPECT_EQ(Helpers::GetIndexOfNRandomMembers(3, 4, 7), std::nullopt);
}

TEST(Helpers, ALogMasksASecretInEveryFormThatIsSent) {
    // The characters are chosen so that the Base64 and the URL form both differ from the plain
    // text, which makes each form a case of its own.
    const std::string secret = "key+/é ?";
    for (const std::string& form : {secret, Base64Encode(secret), UrlEscape(secret)})
        EXPECT_EQ(DebugController::MaskIn("bad auth " + form + "!", secret), "bad auth ***!") << form;
    EXPECT_EQ(DebugController::MaskIn("no secret here", ""), "no secret here");
}

TEST(Helpers, TheInstallIdLastsUntilTheStoreIsWiped) {
    Runtime runtime;
    Store::SetString("MaskedUdidHash", "");
    const std::string id = Helpers::GetUniqueID();
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(Helpers::GetUniqueID(), id);
    Store::DeleteAll();
    // Wiping the store takes the kept id with it, so this call has to make another.
    EXPECT_NE(Helpers::GetUniqueID(), id);
}

}
