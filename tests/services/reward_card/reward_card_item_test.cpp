// The card draw's reward card: it grows from the centre to its place in 0.25 s, with the level marks of
// level-4 and level-5 cards only, and Hide puts it back small, centred and unmarked.
#include <gtest/gtest.h>

#include "services/reward_card/reward_card_item.h"
#include "platform/ui/ui.h"

using namespace cr;

TEST(RewardCardItem, GrowsToItsPlaceWithTheMarkOfItsLevelAndHidesBackToTheCentre) {
    eng::Context ctx;
    ctx.log().SetEcho(false);
    eng::GameObject* canvas = eng::CreateCanvas("Canvas", 1);
    RewardCardItem* item = BuildRewardCardItem("RewardCard", canvas->transform()->GetChild(0), {200, 250});
    EXPECT_FALSE(item->gameObject()->activeSelf());
    struct Case {
        int lv;
        bool purple, golden;
    };
    for (Case c :
         {Case{1, false, false}, Case{3, false, false}, Case{4, true, false}, Case{5, false, true}}) {
        SCOPED_TRACE(c.lv);
        CardInfo info;
        info.lv = c.lv;
        info.name = "卡" + std::to_string(c.lv);
        info.card = "CardFace/" + std::to_string(c.lv * 100 + 1);
        item->Show({{300, -120, 0}, {0.8f, 0.8f, 1}, info});
        EXPECT_TRUE(item->gameObject()->activeSelf());
        EXPECT_EQ(item->purple->activeSelf(), c.purple);
        EXPECT_EQ(item->golden->activeSelf(), c.golden);
        EXPECT_EQ(item->name->text(), info.name);
        EXPECT_EQ(item->card->sprite, info.card);
        EXPECT_EQ(item->transform()->localScale().x, 0);
        for (int i = 0; i < 20; ++i) ctx.engine().Tick(1.f / 60);
        EXPECT_NEAR(item->transform()->localPosition().x, 300, 1e-3f);
        EXPECT_NEAR(item->transform()->localPosition().y, -120, 1e-3f);
        EXPECT_NEAR(item->transform()->localScale().x, 0.8f, 1e-4f);
        item->Hide();
        EXPECT_FALSE(item->gameObject()->activeSelf());
        EXPECT_FALSE(item->purple->activeSelf() || item->golden->activeSelf());
        EXPECT_EQ(item->transform()->localScale().x, 0);
        EXPECT_EQ(item->transform()->localPosition().x, 0);
    }
    // Shown again before its move ended, it starts over from the centre.
    CardInfo info;
    info.lv = 2;
    item->Show({{100, 100, 0}, {1, 1, 1}, info});
    for (int i = 0; i < 5; ++i) ctx.engine().Tick(1.f / 60);
    item->Show({{-200, 0, 0}, {1, 1, 1}, info});
    for (int i = 0; i < 20; ++i) ctx.engine().Tick(1.f / 60);
    EXPECT_NEAR(item->transform()->localPosition().x, -200, 1e-3f);
    EXPECT_NEAR(item->transform()->localPosition().y, 0, 1e-3f);
}
