// Command-line values and shipped tables the game cannot start with: a clear message, a non-zero status,
// no answer and no save touched.
#include <optional>

#include "scenario_run.h"

namespace fs = std::filesystem;

namespace {

// Copies the shipped assets so one table can be broken.
fs::path CopyAssets(const fs::path& into) {
    // The recursive copy creates the assets folder but not its parents, so `into` must already
    // exist. Copying twice into the same folder throws, since files already there are not
    // overwritten.
    fs::path assets = into / "assets";
    fs::copy(CARDRUNNER_ASSETS_DIR, assets, fs::copy_options::recursive);
    return assets;
}

// A copy of the shipped assets named `name` with one file written as `text`, or removed when no text.
fs::path DamagedAssets(const fs::path& dir, const std::string& name, const std::string& file,
                       std::optional<std::string> text) {
    fs::create_directories(dir / name);
    fs::path assets = CopyAssets(dir / name);
    // No text and empty text are different cases: nullopt removes the file, while an empty string
    // would leave it there with zero bytes. Binary mode keeps control bytes and NULs as given.
    if (text)
        std::ofstream(assets / file, std::ios::binary) << *text;
    else
        fs::remove(assets / file);
    return assets;
}

}  // namespace

TEST(CommandLine, ValuesTheGameCannotUseAreRefused) {
    // `args` is pasted unescaped into a shell command, so paths and empty values carry their own
    // single quotes. `message` is only a fragment to be found somewhere in stderr.
    struct Case {
        std::string args;
        std::string message;
    };
    // Used only for its scratch folder; the executable is started through the shell in the loop
    // below.
    ScenarioRun run;
    fs::create_directories(run.dir / "a folder");
    fs::path broken = CopyAssets(run.dir);
    std::ofstream(broken / "Config/MissionList.json") << R"({"list":[{"name":"CollectMoney",)";
    fs::path missing = run.dir / "missing";
    // Each folder is built from the previous one, so its inherited damage must be repaired first.
    // Here the truncated MissionList is replaced with an empty but valid one, leaving the absent
    // CardList as the only defect; notTable then gets CardList back and breaks BadgeList alone.
    fs::copy(broken, missing, fs::copy_options::recursive);
    fs::remove(missing / "Config/CardList.json");
    std::ofstream(missing / "Config/MissionList.json") << R"({"list":[]})";
    fs::path notTable = run.dir / "not-a-table";
    fs::copy(missing, notTable, fs::copy_options::recursive);
    fs::copy(CARDRUNNER_ASSETS_DIR "/Config/CardList.json", notTable / "Config/CardList.json");
    std::ofstream(notTable / "Config/BadgeList.json") << "[1, 2]";

    // Runs while the table below is being filled, so every damaged copy exists before the first
    // case starts and each needs its own `name`.
    auto damaged = [&](const std::string& name, const std::string& file, std::optional<std::string> text) {
        return "--assets '" + DamagedAssets(run.dir, name, file, std::move(text)).string() + "'";
    };
    // The brackets balance, so depth is the only thing wrong with this text: 100000 levels must
    // end in the ordinary message.
    const std::string nested = std::string(100000, '[') + std::string(100000, ']');
    const char kGarbage[] = "\x01\x02\xfe garbage\n\0\0\0\n";

    // The second seed is 2^64, one more than the largest unsigned 64-bit value, which the first
    // message gives as the limit.
    const Case cases[] = {
        {"--seed -1", "--seed -1 is not a whole number from 0 to 18446744073709551615"},
        {"--seed 18446744073709551616", "--seed 18446744073709551616 is not a whole number"},
        {"--seed 12x", "--seed 12x is not a whole number"},
        {"--video-seconds nan", "--video-seconds nan is not a number of seconds from 0 to 3600"},
        {"--video-seconds inf", "--video-seconds inf is not a number of seconds"},
        {"--video-seconds -1", "--video-seconds -1 is not a number of seconds"},
        {"--video-seconds 1e9", "--video-seconds 1e9 is not a number of seconds"},
        {"--script '" + (run.dir / "a folder").string() + "'", "is a folder, not a file"},
        {"--script '" + (run.dir / "nothing.txt").string() + "'", "cannot read the script"},
        {"--data-dir ''", "--data-dir is empty"},
        {"--assets '" + broken.string() + "'", "Config/MissionList is missing or not JSON"},
        {"--assets '" + missing.string() + "'", "Config/CardList is missing or not JSON"},
        {"--assets '" + notTable.string() + "'", "Config/BadgeList is not a table"},
        {"--assets ''", "--assets is empty"},
        {"--script ''", "--script is empty"},
        // Every shipped file the game will need is checked before it starts, not when first used.
        {damaged("nested-road", "Road/RoadType_0.json", nested), "Road/RoadType_0 is missing or not JSON"},
        {damaged("nested-block", "Road/RoadBlock/RoadBlock_1.json", "{\"items\":" + nested + "}"),
         "Road/RoadBlock/RoadBlock_1 is missing or not JSON"},
        {damaged("garbage-block", "Road/RoadBlock/Money/RoadBlock_2.json", "\x07\xff{garbage"),
         "Road/RoadBlock/Money/RoadBlock_2 is missing or not JSON"},
        {damaged("bad-item", "Road/RoadBlock/RoadBlock_4.json", R"({"items":[{"item":5,"pos":[0,0]}]})"),
         "Road/RoadBlock/RoadBlock_4: item 0 needs \"item\" and a three-number \"pos\""},
        {damaged("no-block", "Road/RoadBlock/Rich/RoadBlock_6.json", std::nullopt),
         "Road/RoadBlock/Rich/RoadBlock_6 is missing or not JSON"},
        {damaged("bad-layout", "Road/RoadType_3.json", R"({"segments":[{"straight":2},{"loop":1}]})"),
         "Road/RoadType_3: a segment is neither \"straight\" nor \"turn\""},
        {damaged("no-lang", "My/lang.txt", std::nullopt), "My/lang is missing"},
        {damaged("garbage-lang", "My/lang.txt", std::string(kGarbage, sizeof kGarbage - 1)),
         "My/lang: line 1 is not key=Chinese=English (nor are 1 more lines)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        // The default save lives under HOME here, so a refused run that wrote to it would show.
        fs::path home = run.dir / "home";
        // A fresh home for each case keeps a save written by one run from being blamed on the
        // next.
        fs::remove_all(home);
        fs::create_directories(home);
        std::string err = (run.dir / "err.txt").string();
        // An empty XDG_DATA_HOME counts as unset, which leads to .local/share under HOME, where
        // the save is looked for below. Input from /dev/null keeps the run from waiting for
        // commands.
        std::string cmd = "HOME='" + home.string() + "' XDG_DATA_HOME= '" + CARDRUNNER_EXE +
                          "' --headless --channel none " + c.args + " </dev/null >'" +
                          (run.dir / "out.txt").string() + "' 2>'" + err + "'";
        // This is a wait status, not an exit code, so it is decoded before comparing. A shell may
        // report a game killed by a signal as an ordinary non-zero exit, which only the message
        // check tells from a refusal.
        int status = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_NE(WEXITSTATUS(status), 0);
        std::ifstream errIn(err), outIn(run.dir / "out.txt");
        std::string errText(std::istreambuf_iterator<char>(errIn), {}),
            outText(std::istreambuf_iterator<char>(outIn), {});
        EXPECT_NE(errText.find(c.message), std::string::npos) << errText;
        EXPECT_EQ(outText, "") << "a refused run answers nothing";
        // A prefix test: rfind from position 0 can match only at the start. Cases about assets
        // make no claim about the save.
        if (c.args.rfind("--assets", 0) != 0) {
            EXPECT_FALSE(fs::exists(home / ".local/share/cardrunner/prefs.db"))
                << "refused before the save was opened";
        }
    }
}
