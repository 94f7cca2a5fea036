// The back end's texture store with a real GL context under Xvfb (see texture_store_check.cpp).
#include "../support/xvfb_test.h"

namespace {

using TextureStoreWindowTest = crtest::XvfbTest;

TEST_F(TextureStoreWindowTest, IdleSpritesAndLetGoOutlineRowsComeBackTexelForTexel) {
    EXPECT_EQ(RunInWindow("'" TEXTURE_STORE_CHECK "'"), 0) << Read("out.txt") << Read("err.txt");
}

}  // namespace
