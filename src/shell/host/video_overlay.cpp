/*
 * Draws the screen shown while the desktop host plays a rewarded video. Install builds the widget
 * tree once, hides it and registers it with the host, which then drives it through VideoOpened,
 * VideoProgress and VideoClosed. Opening stores the full length, against which later progress
 * calls measure the ring. The widgets are held as references and checked before each use.
 */
#include "shell/host/video_overlay.h"

#include <cmath>

#include "platform/host/host.h"
#include "platform/tween/tween.h"
#include "shell/widgets/ui_builder.h"

namespace cr {

using eng::Color;
using eng::Vector2;

VideoOverlay* VideoOverlay::Install(eng::Transform* layer) {
    auto* g = ui::Fill("VideoOverlay", layer);
    auto* overlay = g->AddComponent<VideoOverlay>();
    overlay->root = g;
    overlay->Build();
    g->SetActive(false);
    // On any other host the cast gives null and the overlay is left hidden and unregistered.
    if (auto* desktop = dynamic_cast<eng::DesktopHost*>(&eng::Host()))
        desktop->SetVideoPresenter(overlay, overlay);
    return overlay;
}

void VideoOverlay::Build() {
    eng::Transform* t = transform();
    // The dim backdrop takes every press, so nothing under the video can be tapped.
    ui::AddImage(ui::Fill("bk", t), "", Color(0.02f, 0.01f, 0.06f, 0.86f), true);
    auto* card = ui::Box("Screen", t, {0.5f, 0.5f}, {0, 80}, {940, 620});
    ui::DropShadow(card, 14, 18, 0.5f);
    ui::AddImage(card, "UI/Panel", Color(0.2f, 0.16f, 0.42f));
    auto* inner = ui::Fill("Video", card->transform(), 26);
    ui::AddImage(inner, "Bg/Purple", Color(1, 1, 1, 1));
    auto* play = ui::Box("Play", inner->transform(), {0.5f, 0.5f}, {0, 40}, {220, 220});
    ui::AddImage(play, "Icons/Video");
    playIcon = play->transform();
    auto* title = ui::Box("Title", inner->transform(), {0.5f, 0}, {0, 90}, {800, 90});
    ui::AddLabel(title, "奖励视频播放中", 60, ui::palette::kCream, 4);

    auto* timer = ui::Box("Countdown", t, {0.5f, 0.5f}, {0, -390}, {200, 200});
    ui::AddImage(timer, "UI/Circle", Color(0.13f, 0.11f, 0.27f, 0.95f));
    auto* ringObj = ui::Fill("Ring", timer->transform(), 8);
    auto* r = ui::AddImage(ringObj, "UI/Circle", Color(1.f, 0.8f, 0.25f));
    // A filled radial image lets SetFillAmount cut the circle down to a wedge that starts at the
    // top.
    r->type = eng::ImageType::Filled;
    r->fillMethod = eng::FillMethod::Radial360;
    r->fillOrigin = eng::Image::Origin360::Top;
    r->fillClockwise = false;
    ring = r;
    // This disc covers the middle of the ring image. In the 200 wide timer the ring has an inset
    // of 8 (184 across) and the disc one of 26 (148 across), so a band 18 wide stays visible.
    ui::AddImage(ui::Fill("Hole", timer->transform(), 26), "UI/Circle", Color(0.13f, 0.11f, 0.27f));
    countdownText = ui::Label("Seconds", timer->transform(), "0", 84, Color::White(), 4);

    auto* hint = ui::Box("Hint", t, {0.5f, 0.5f}, {0, -560}, {1000, 80});
    ui::AddLabel(hint, "看完视频即可获得奖励，中途关闭没有奖励", 40, Color(0.85f, 0.84f, 0.95f), 2);

    auto* close = ui::Box("CloseBtn", t, {1, 1}, {-110, -150}, {130, 130});
    ui::AddImage(close, "Icons/Close", Color::White(), true);
    auto* btn = close->AddComponent<eng::Button>();
    btn->onClick.AddListener(this, [this] { OnClickClose(); });
    closeBtn = btn;
}

void VideoOverlay::VideoOpened(float seconds) {
    // Stored first because VideoProgress divides by it.
    seconds_ = seconds;
    if (auto* g = root.get()) {
        g->SetActive(true);
        g->transform()->SetAsLastSibling();  // above every panel of the top layer
    }
    // Draws the full ring and the starting number at once, without waiting for the host's first
    // progress call.
    VideoProgress(seconds);
    if (auto* p = playIcon.get()) {
        // The last pulse may have been stopped halfway, so the scale goes back to 1 before a new
        // one starts from it.
        p->SetLocalScale(eng::Vector3(1));
        // With -1 loops the pulse has no end of its own; VideoClosed has to kill it.
        eng::Tweens::DOScale(p, 1.12f, 0.5f).SetEase(eng::Ease::InOutSine).SetLoops(-1, eng::LoopType::Yoyo);
    }
}

void VideoOverlay::VideoProgress(float secondsLeft) {
    // Rounds up, so 4.2 seconds left shows 5 and 0 appears only at the end. Taking off 0.0001
    // first keeps a float slightly above a whole number, such as 5.00001, at 5 instead of 6.
    if (auto* t = countdownText.get())
        t->SetText(std::to_string(static_cast<int>(std::ceil(secondsLeft - 1e-4f))));
    // With 6 of 15 seconds left the ring is 0.4 full. A length of zero gives an empty ring instead
    // of a division by zero.
    if (auto* r = ring.get()) r->SetFillAmount(seconds_ > 0 ? secondsLeft / seconds_ : 0);
}

// The granted flag is ignored because the overlay closes the same way with or without a reward.
void VideoOverlay::VideoClosed(bool) {
    if (auto* p = playIcon.get()) eng::Tweens::Kill(p->gameObject());
    if (auto* g = root.get()) g->SetActive(false);
}

void VideoOverlay::OnClickClose() {
    // Only asks the host to cancel; the overlay itself is hidden in VideoClosed.
    if (auto* desktop = dynamic_cast<eng::DesktopHost*>(&eng::Host())) desktop->CancelVideo();
}

}  // namespace cr
