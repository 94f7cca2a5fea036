// The back end's texture store with a real GL context under Xvfb (see texture_store_check.cpp).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

TEST(TextureStoreWindowTest, IdleSpritesAndLetGoOutlineRowsComeBackTexelForTexel) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const char* asan = std::getenv("ASAN_OPTIONS");
    // Mesa's drivers leave allocations behind that the leak check reports; our own leaks are the unit tests'.
    const std::string cmd = "LIBGL_ALWAYS_SOFTWARE=1 ASAN_OPTIONS='" + std::string(asan ? asan : "") +
                            ":detect_leaks=0' xvfb-run -a -n " + std::to_string(200 + ::getpid() % 600) +
                            " -s '-screen 0 1280x1024x24' '" TEXTURE_STORE_CHECK "' 2>&1";
    FILE* out = popen(cmd.c_str(), "r");
    ASSERT_NE(out, nullptr);
    std::string printed;
    for (char buf[256]; std::fgets(buf, sizeof buf, out);) printed += buf;
    const int status = pclose(out);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << printed;
}

}  // namespace
