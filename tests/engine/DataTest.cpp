/*
 * Checks the engine's data layer without the game: JSON, XML, encodings, times, settings, text
 * files and the store on disk. The parsers are given damaged input as well and must answer with
 * nothing instead of crashing. The store tests work through a Runtime, because what is set in
 * Store reaches the disk with a frame, and a later Runtime on the same folder shows what was kept.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "engine/Engine.h"
#include "engine/data/Encoding.h"
#include "engine/data/Files.h"
#include "engine/data/Xml.h"
#include "engine/scene/Runtime.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Tin is 0 and Gold follows Iron as 6. No member has the value 3, so NameOf gives the number
// itself for it.
NAMED_ENUM(Ore, Tin, Iron = 5, Gold, Slag = -1);

struct Cart {
    // Not zero, so that a field left alone can be told from one that was reset.
    int load = 7;
    Ore ore = Ore::Tin;
    std::vector<std::string> crew;
    JSON_FIELDS(load, ore, crew)
};

TEST(JsonReading, OnlyAnAbsentMemberGivesTheFallback) {
    const Json json =
        Json::Parse(R"({"real":-7.9,"text":"150","yes":true,"none":null,"huge":1e30,"id":9007199254740993})");
    // A member that is there but isn't a number gives 0, even when it is null; -1 comes back for
    // the absent one alone. Fractions are cut towards zero, so -7.9 gives -7, and too large a
    // number stops at INT_MAX.
    for (const auto& [key, expected] : std::map<std::string, int>{
             {"real", -7}, {"text", 0}, {"yes", 0}, {"none", 0}, {"huge", INT_MAX}, {"absent", -1}})
        EXPECT_EQ(json.Int(key, -1), expected) << key;
    // This is 2^53 + 1, which a double can't hold, so the reader must not take whole numbers
    // through one.
    EXPECT_EQ(json.Int64("id"), 9007199254740993);
    EXPECT_FALSE(json.Flag("real", true));
    // Looking further into a missing value gives another missing value, so a chain of lookups
    // needs no checks between its steps.
    EXPECT_EQ(json["text"]["deeper"].At(3).String("name", "nobody"), "nobody");
}

TEST(JsonReading, DamagedAndAbsurdlyDeepTextsAreMissing) {
    // The brackets match, so the depth alone is the reason for refusal. A parser that calls itself
    // for each level could run out of stack here.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("\"\xff\""), deep})
        EXPECT_FALSE(Json::Parse(text).Exists());
}

TEST(JsonWriting, KeepsOrderAndReadsBack) {
    const std::string text = R"({"z":[1,0.1,null,{}],"a":"é\"\n","b":false})";
    EXPECT_EQ(Json::Parse(text).Print(), text);
    // Widened to a double, 0.1f is 0.10000000149..., so it has to be printed with a float's
    // precision.
    EXPECT_EQ(Json(0.1f).Print(), "0.1");
    EXPECT_TRUE(Json::Parse(Json("bad \xff byte").Print()).IsString());
}

TEST(JsonRecords, AFieldOfTheWrongKindKeepsItsValue) {
    Cart cart;
    // Reading succeeds although "load" is of the wrong kind: it stays 7. "Gold" is read by name
    // and written back as 6, and the 3 among the names is dropped.
    ASSERT_TRUE(ReadJson(Json::Parse(R"({"load":"full","ore":"Gold","crew":["Bo",3,"Al"]})"), cart));
    EXPECT_EQ(ToJson(cart).Print(), R"({"load":7,"ore":6,"crew":["Bo","Al"]})");
    EXPECT_EQ(NameOf(Ore::Slag) + NameOf(Ore(3)), "Slag3");
}

TEST(XmlReading, GivesTextAndAttributesAndRefusesDamage) {
    const auto root = XmlElement::Parse(R"(<a n="1"><b>x &amp; <![CDATA[<y>]]></b></a>)");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->attributes.at("n") + root->Child("b")->text, "1x & <y>");

    std::string deep;
    // All the opening tags come first and then all the closing ones, which makes well-formed XML
    // that is refused for its depth.
    for (const char* tag : {"<a>", "</a>"})
        for (int i = 0; i < 100'000; ++i) deep += tag;
    for (const std::string& text : {std::string(), std::string("<a><b></a>"), deep})
        EXPECT_FALSE(XmlElement::Parse(text));
}

TEST(Encodings, MatchPublishedValues) {
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(Base64Encode("foob"), "Zm9vYg==");
    // Text that isn't Base64 decodes to nothing, so the sum is just "foob".
    EXPECT_EQ(Base64Decode("Zm9vYg==") + Base64Decode("not base64"), "foob");
    // The second argument names characters to leave as they are, here the comma.
    EXPECT_EQ(UrlEscape("a b/ü,", ","), "a%20b%2F%C3%BC,");
    // A plus is read as a space, and an escape that breaks off, "%2", stays as it stands.
    EXPECT_EQ(UrlUnescape("a+%C3%BC%2"), "a ü%2");
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aü€𝄞\xC0\x80\xE2")), "aü€𝄞��");
}

TEST(Times, StopAtTheEndsOfTheCalendar) {
    EXPECT_EQ(ToTicks(FromUnixSeconds(0)), 621'355'968'000'000'000);
    EXPECT_EQ(FromUnixSeconds(INT64_MAX), LatestTime);
    EXPECT_EQ(FromTicks(-1), EarliestTime);
    // Even an absurd duration must not make the sum wrap round, or it would compare as earlier
    // than the latest time.
    EXPECT_GT(LatestTime + FromSeconds(1e300), LatestTime);
    // The text fits the pattern, but a day that doesn't exist is refused and not carried over into
    // March.
    EXPECT_FALSE(ParseTime("2027-02-31", "%Y-%m-%d"));
}

TEST(SettingsFile, AnErrorNamesTheFileAndTheKey) {
    const TempFolder folder;
    const auto file = folder.path / "live.json";
    WriteFile(file, R"({"AppId": 5, "TimeUrl": 5})");
    EXPECT_THAT([&] { Settings::Read(file); },
                ThrowsMessage<std::runtime_error>(testing::AllOf(HasSubstr("live.json"), HasSubstr("\"TimeUrl\""))));
}

TEST(TextFiles, EveryTermIsInBothLanguagesAndInOneFile) {
    // Kept across the files, so that a term in a second file fails to insert.
    std::set<std::string> terms;
    for (const auto& file : fs::directory_iterator(ShareFolder() / "assets/texts")) {
        const Json texts = Json::Parse(*ReadFile(file));
        ASSERT_TRUE(texts.IsObject()) << file;
        for (const auto& [term, text] : texts.Members()) {
            EXPECT_TRUE(terms.insert(term).second) << term << " stands twice";
            EXPECT_TRUE(text["en"].IsString() && text["de"].IsString()) << term;
        }
    }
}

struct StoredSettings : testing::Test {
    // Must stay the first member, since the two below are initialised from its path.
    TempFolder folder;
    const RuntimeOptions options{.dataFolder = folder.path};
    const fs::path file = folder.path / "save.db";
};

TEST_F(StoredSettings, KeepWhatWholeFramesWroteForTheirOwnerAlone) {
    {
        // The inner block ends this Runtime before the next one opens the same folder.
        Runtime runtime(options);
        Store::SetString("gone", "soon");
        runtime.Step(0.1);
        Store::DeleteAll();
        Store::SetInt("coins", 5);
        Store::SetString("name", "12");
        runtime.Step(0.1);
        // No frame follows, so this value is lost and 5 is what the next run finds.
        Store::SetInt("coins", 6);
        EXPECT_THAT([&] { Store::Open(folder.path / "no/such/folder"); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("cannot")));
    }
    const Runtime runtime(options);
    EXPECT_EQ(Store::All().Print(), R"({"coins":5,"name":"12"})");
    EXPECT_EQ(Store::GetInt("name", -1), -1);
    for (const auto& entry : fs::directory_iterator(folder.path))
        EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << entry;
}

TEST_F(StoredSettings, AnUnreadableFileIsSetAside) {
    const std::string rubbish(5000, 'x');
    WriteFile(file, rubbish);
    const Runtime runtime(options);
    EXPECT_FALSE(Store::HasKey("coins"));
    EXPECT_EQ(ReadFile(file.string() + ".damaged-1"), rubbish);
}

TEST_F(StoredSettings, AWriterKilledAtAnyMomentLeavesAWholeState) {
    constexpr int Keys = 30;
    for (int round = 0; round < 12; ++round) {
        std::array<int, 2> ready{};
        ASSERT_EQ(pipe(ready.data()), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            Runtime runtime(options);
            for (int frame = 1; frame < 100'000; ++frame) {
                // Each frame gives the 30 keys the same text, about 90 KB together. Two keys that
                // differ after a kill would show a frame written in part.
                for (int key = 0; key < Keys; ++key)
                    Store::SetString(std::to_string(key), std::to_string(frame) + std::string(3000, '.'));
                runtime.Step(0.1);
                if (frame == 1) close(ready[1]);
            }
            _exit(0);
        }
        // The parent must close its copy of the writing end, or the read below would not see the
        // end of the pipe when the writer closes its own.
        close(ready[1]);
        char none = 0;
        // Zero bytes means that the pipe was closed, which the writer does after its first frame.
        // From then on there is a whole state to find.
        ASSERT_EQ(read(ready[0], &none, 1), 0);
        close(ready[0]);
        // The kill comes between 0 and 18.7 ms later, so the rounds strike at different points of
        // the writing.
        std::this_thread::sleep_for(round * 1700us);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const Runtime runtime(options);
        ASSERT_TRUE(Store::HasKey("0"));
        for (int key = 1; key < Keys; ++key) ASSERT_EQ(Store::GetString(std::to_string(key)), Store::GetString("0"));
    }
}

}
