/*
 * Checks the translation table and the language switch, from a text file on disk to the labels on
 * a canvas. A fixture writes a small table into a temporary folder and points the resources there;
 * the manager parses it and picks a language from the stored preference or, failing that, the
 * channel. Text and image components then follow the manager at the next tick. Each test therefore
 * makes the context first, then the fixture, then the host if it needs one, and asks for the
 * manager last.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/host/host.h"
#include "platform/prefs/prefs.h"
#include "platform/resources/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/host/button_mgr.h"
#include "shell/host/constant.h"
#include "shell/localization/localization_image.h"
#include "shell/localization/localization_manager.h"
#include "shell/localization/localization_text.h"

using namespace cr;
namespace fs = std::filesystem;

namespace {

constexpr float kDt = 1.f / 60;

// An assets folder holding only My/lang.txt with `table`.
struct LangFixture {
    fs::path root;
    // Needs a current context, whose resources it redirects. The test name in the folder keeps
    // different tests from overwriting each other's table.
    explicit LangFixture(const std::string& table) {
        root = fs::temp_directory_path() /
               ("cr_lang_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root / "My");
        // Binary mode keeps the line endings exactly as written. The stream is a temporary, so the
        // file is closed and complete before the root is set.
        std::ofstream(root / "My" / "lang.txt", std::ios::binary) << table;
        eng::Context::Current().Service<eng::Resources>().SetRoot(root);
    }
    ~LangFixture() { fs::remove_all(root); }
};

const char* kTable =
    "start=开始游戏=Start\n"
    "coins=金币=Coins\r\n"
    "broken line without parts\n"
    "too=many=parts=here\n"
    "start=重复=Duplicate\n"
    "empty==\n"
    "last=最后=Last";

void StartHost(const std::string& channel, bool testMode) {
    eng::HostSettings settings;
    settings.channel = channel;
    settings.testMode = testMode;
    eng::InstallHost(std::make_unique<eng::TestHost>(settings));
    eng::GameObject::Create("Constant")->AddComponent<Constant>();
}

}  // namespace

TEST(LocalizationManager, ReadsTheTableAndAnswersInTheCurrentLanguage) {
    eng::Context ctx;
    LangFixture fixture(kTable);
    auto& loc = LocalizationManager::GetInstance();
    // There is no Constant and no stored language in this test, and the answer is Chinese.
    EXPECT_EQ(loc.language, "zh");
    EXPECT_EQ(loc.GetValue("start"), "开始游戏") << "the first of two equal keys is kept";
    EXPECT_EQ(loc.GetValue("coins"), "金币");
    EXPECT_EQ(loc.GetValue("last"), "最后") << "the last line needs no line feed";
    // A key with an empty translation is known and gives an empty text; a key that is absent gives
    // no value at all.
    EXPECT_EQ(loc.GetValue("empty"), "");
    EXPECT_EQ(loc.GetValue("missing"), std::nullopt);
    EXPECT_EQ(loc.dic1.size(), 4u);
    // The messages count lines from 1: the third and fourth are the malformed ones.
    EXPECT_TRUE(ctx.log().Contains("第3行"));
    EXPECT_TRUE(ctx.log().Contains("第4行"));
    EXPECT_TRUE(ctx.log().Contains("重复的键：start"));

    loc.setLang("en");
    EXPECT_EQ(eng::PlayerPrefs::GetString("lang"), "en");
    EXPECT_EQ(loc.GetValue("start"), "Start");
    EXPECT_EQ(loc.GetValue("coins"), "Coins") << "a carriage return is not part of the text";
    loc.setLang("fr");
    EXPECT_EQ(loc.GetValue("start"), "Start") << "any language but Chinese reads the English table";
}

TEST(LocalizationManager, FirstStartPicksTheLanguageByChannel) {
    struct Case {
        const char* channel;
        bool testMode;
        const char* stored;  // "lang" before the start; null for a fresh install
        const char* expected;
    };
    // The last two rows show that a stored language beats the channel, in both directions.
    const Case cases[] = {
        {"overseas", false, nullptr, "en"}, {"xiaomi", false, nullptr, "zh"},
        {"overseas", true, nullptr, "zh"},  // test mode reports the channel "none"
        {"xiaomi", false, "en", "en"},      {"overseas", false, "zh", "zh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.channel) + (c.testMode ? " test" : "") + (c.stored ? " stored" : ""));
        eng::Context ctx;
        LangFixture fixture(kTable);
        // Must come before the manager is first asked for, since that is when the language is
        // chosen.
        if (c.stored) eng::PlayerPrefs::SetString("lang", c.stored);
        StartHost(c.channel, c.testMode);
        auto& loc = LocalizationManager::GetInstance();
        EXPECT_EQ(loc.language, c.expected);
        // The choice is written back, so a fresh install has a stored language from then on.
        EXPECT_EQ(eng::PlayerPrefs::GetString("lang"), c.expected);
    }
}

TEST(LocalizationManager, ChangingTheLanguageSwitchesEveryTextAndImageWithinAFrame) {
    eng::Context ctx;
    LangFixture fixture(kTable);
    StartHost("overseas", false);
    eng::GameObject* canvas = eng::CreateCanvas("Canvas", 1);
    std::vector<eng::Text*> texts;
    // "start" is used twice, so that two labels sharing one key are both seen to change.
    for (const char* key : {"start", "coins", "start"}) {
        auto* go = eng::GameObject::Create<eng::RectTransform>(key, canvas->transform());
        texts.push_back(go->AddComponent<eng::Text>());
        // The key is set after the component is added and before the first tick, which is when the
        // label is filled.
        go->AddComponent<LocalizationText>()->key = key;
    }
    auto* unknown = eng::GameObject::Create<eng::RectTransform>("unknown", canvas->transform());
    unknown->AddComponent<eng::Text>()->SetText("placeholder");
    unknown->AddComponent<LocalizationText>()->key = "nope";
    auto* logo = eng::GameObject::Create<eng::RectTransform>("Logo", canvas->transform());
    auto* zh = eng::GameObject::Create<eng::RectTransform>("zh", logo->transform());
    auto* en = eng::GameObject::Create<eng::RectTransform>("en", logo->transform());
    auto* image = logo->AddComponent<LocalizationImage>();
    image->zh = zh;
    image->en = en;
    ctx.engine().Tick(kDt);

    EXPECT_EQ(texts[0]->text(), "Start") << "a fresh install on the overseas channel is in English";
    EXPECT_EQ(texts[1]->text(), "Coins");
    EXPECT_EQ(unknown->GetComponent<eng::Text>()->text(), "") << "an unknown key shows nothing";
    EXPECT_FALSE(zh->activeSelf());
    EXPECT_TRUE(en->activeSelf());
    // For an image the key holds the language it currently shows.
    EXPECT_EQ(image->key, "en");

    auto* langBtn = eng::GameObject::Create<eng::RectTransform>("LangBtn", canvas->transform());
    langBtn->AddComponent<eng::Button>();
    auto* mgr = langBtn->AddComponent<ButtonMgr>();
    mgr->name = BTN::LANG;
    ctx.engine().Tick(kDt);
    // Called directly and not by a click, so it does not matter whether this channel shows the
    // button.
    mgr->changeLang();
    // The preference changes at once, while the labels are only checked after the next tick.
    EXPECT_EQ(eng::PlayerPrefs::GetString("lang"), "zh");
    ctx.engine().Tick(kDt);
    EXPECT_EQ(texts[0]->text(), "开始游戏");
    EXPECT_EQ(texts[1]->text(), "金币");
    EXPECT_EQ(texts[2]->text(), "开始游戏");
    EXPECT_TRUE(zh->activeSelf());
    EXPECT_FALSE(en->activeSelf());

    // A second call goes back to English, so the method toggles between the two languages.
    mgr->changeLang();
    ctx.engine().Tick(kDt);
    EXPECT_EQ(texts[1]->text(), "Coins");
    EXPECT_TRUE(en->activeSelf());
}
