#pragma once
// The autoplay bot: plays runner levels as a sensible player would, only through driver commands (the
// pointer, button clicks, waits, video answers), reading the game's `state` as a player reads the screen.
// It starts each level from the menu, steers on the road, places its cards and fights, takes or skips
// the rewards, answers videos by a seeded choice, and comes back from scenes it does not play.
#include <functional>
#include <iosfwd>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "autoplay/arcade_visit.h"
#include "autoplay/bot_view.h"
#include "autoplay/contest_record.h"
#include "autoplay/level_record.h"
#include "autoplay/menu_record.h"
#include "autoplay/menu_round.h"
#include "autoplay/placement.h"
#include "autoplay/seeded_choice.h"
#include "autoplay/stall_watch.h"
#include "autoplay/tile_choice.h"

namespace cr::autoplay {

// Runs one driver command line and answers its parsed JSON answer.
using CommandFn = std::function<nlohmann::json(const std::string& line)>;
// Fills the driver's typed view of what `state` would answer now (driver_view.h).
using ViewFn = std::function<void(eng::view::State& state)>;

// The game did something the bot cannot go on from; the message says what and where.
struct BotFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The run was asked to stop (a signal) before the bot was done: a clean end, not a fault. Thrown by the
// command function of whoever runs the bot; the message names what stopped it.
struct BotStopped : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct BotSettings {
    int levels = 1;
    uint64_t seed = 0;
    double videoChance = 0.5;     // how often the bot presses a button that plays a video
    double watchChance = 0.8;     // how often it watches a playing video to the end (else closes it)
    double stallSeconds = 60;     // game time without any visible change that counts as stuck
    double buttonSeconds = 30;    // game time a needed button may take to appear
    double levelSeconds = 900;    // game time one level may take at most
    int maxRevives = 2;           // revivals per level before going home
    bool trace = false;           // a line on the progress stream at every change of state or panels
    int contests = 0;             // card-slap contests played after the levels, from the arcade
    int contestTier = 0;          // their tier, 1 to 4; 0 for a seeded tier each time
    double goodSlapChance = 0.7;  // how often it stops the meter on green (else off both zones)
    // Every look through the typed view is checked against the `state` answer, and a difference is a
    // fault: a debugging aid for the providers that fill the view.
    bool checkView = false;
};

class AutoplayBot {
public:
    // Without `view` the bot reads every look from the `state` answer; with it, it reads the runner scene
    // through the typed view, and the other scenes (whose contest and arcade only the answer holds) from
    // the answer.
    AutoplayBot(CommandFn run, BotSettings settings, std::ostream& progress, ViewFn view = {});

    // Plays the levels and saves; a fault throws BotFault, the finished levels stay in `levels()`.
    void Play();
    const std::vector<LevelRecord>& levels() const { return levels_; }
    const std::vector<ContestRecord>& contests() const { return contests_; }
    const std::vector<ArcadeVisit>& arcadeVisits() const { return visits_; }
    const std::vector<std::string>& logErrors() const { return logErrors_; }
    // `stopped` names what stopped the run before it was done, if anything did.
    nlohmann::ordered_json Summary(const std::string& fault = {}, const std::string& stopped = {}) const;

private:
    // Commands.
    nlohmann::json Do(const std::string& line);   // a refusal is a fault
    nlohmann::json Try(const std::string& line);  // the answer as it is
    void Frames(int n);
    // Game time between two looks while nothing needs a quick hand.
    static constexpr int kIdleFrames = 6;
    const View& Look();
    // The look from the `state` answer.
    void LookThroughState();
    // The upgrade panel as it is now, read aside from the bot's look (no look is counted).
    UpgradeView UpgradePanel();
    bool TryClick(const std::string& panel, const std::string& button);
    void ClickWhenReady(const std::string& panel, const std::string& button, const std::string& step);
    void Pointer(const char* kind, float x, float y);
    // A finger's drag over a third of a second, held still for `holdFrames` before it lets go.
    void Swipe(float fromX, float fromY, float toX, float toY, int holdFrames = 0);
    void ReleasePointer();
    [[noreturn]] void Fault(const std::string& what) const;
    void CollectLog();
    void Trace();
    // Opens, follows and closes the record of a stay in the arcade as the looks come in.
    void NoteArcadeVisit();

    // Steps of a level.
    void PlayLevel(int play);
    void ReachLevelStart();
    // In the arcade: walks the avatar to the main pile with the joystick, back a little, and leaves by
    // the panel's leave button.
    void LeaveArcade();
    // While a tutorial leads the visit: walks to where its line points, as a player does, until the way
    // out shows.
    void FollowArcadeGuide();
    // Clicks the first clickable button of that name in the arcade panel; false when none is.
    bool PressInArcadePanel(const char* button);
    // The presses a tutorial asks for in the sub-panel it led to, then the sub-panel's close button.
    void PlayLedSubPanel();
    // Holds the joystick toward a ground point until the avatar is within `near` of it; false when time
    // ran out or the avatar stood still against something on the way.
    bool WalkTo(double x, double z, double near, double seconds);
    // Walks to a ground point around what blocks the straight way; false when it stayed out of reach or a
    // zone on the way opened its sub-panel.
    bool Reach(double x, double z, double near);
    // Walks where the tutorial's line points.
    void WalkToGuideTarget();
    // A visit between tutorials, as a player makes one: products collected, the bands fed, props placed
    // at the connect band and sold at the truck, its coins picked up, bands, upgrades and pay-in zones
    // bought with what is left over, now and then a card draw.
    void RunArcadeErrands();
    bool WaitFor(const std::function<bool()>& done, double seconds);
    void CollectOutputs();
    void FeedBand(const char* name);
    void PlaceAtConnectBand();
    void SellAtTruck();
    void Spend();
    void BuyArcadeUpgrade();
    void DrawCards();
    void CloseArcadeSubPanel();
    void StepBack();
    void StartLevel();
    // One step of the level; false once the level is over.
    bool Step();
    void Steer();
    void PrepareBattle();
    void OnSuccessPanel();
    void ChooseResultCards();
    // Clicks a button by its path; `video` names the video it asks for, if it does.
    bool ClickPath(const std::string& path, const char* video = nullptr);
    // A video button that is ready and whose video was not closed before in this level.
    bool Offered(const UiButton& b, const char* video) const;
    void PickFromLibrary();
    bool EnemiesArrived() const;
    void OnFailPanel();
    void OnChest();
    bool CloseSidePanel();
    bool FollowUpgradeGuide();
    void AnswerVideo();
    void DragCard(const HandCard& card, const BattleSlot& slot);

    // The menu's panels between levels (bot_menu_*.cpp), at the rate `round_` sets; true when any opened.
    bool VisitMenuPanels();
    // Opens the panel at `field` of the state by its menu button, waits until it is ready (shown, its
    // opening played out, its close button taking presses), runs `use`, closes it and waits for the menu.
    // False when the menu's button takes no press (a tutorial hid it).
    // At the character upgrades: the cheapest bought with coins, a few levels a visit.
    void BuyUpgrades();
    bool UsePanel(const char* menuButton, const char* field, const char* closeBtn,
                  const std::function<void()>& use);
    // Reads `state` every few frames until `ready` holds of it; `what` names the wait in a fault.
    nlohmann::json AwaitState(const std::function<bool(const nlohmann::json&)>& ready,
                              const std::string& what);
    // Clicks a button of the state ({path, ...}); a refusal is a fault naming `what`.
    void Press(const nlohmann::json& button, const std::string& what);
    void ClaimMissions();
    void CollectTiers();
    // In the roster or the card frames: wears the character the missions won, else presses the best
    // tile within reach (ChooseTile), scrolling it into view first.
    void PressTile(const std::string& field);
    // Drags the list until the tile shows in its window; answers the tile as it shows there.
    PanelTile ShowTile(const std::string& field, const std::string& name);
    void ToggleSound();

    // Steps of a contest.
    void PlayContest(int play);
    // From the contest spot's open sub-panel to the arcade again; a contest a tutorial led to between
    // levels is recorded after those played before.
    void PlayContestFromSpot();
    void ReachArcade();
    // Walks the avatar to the arcade's contest spot with the joystick until its sub-panel opens.
    void EnterAtContestSpot();
    // On the spot with its sub-panel open: reads the tutorial's introduction and enters a tier by click,
    // paying the fee; the tier asked for, or with a seeded tier the highest one below it that the spot
    // lets in.
    void ChooseAtContestSpot();
    int ChooseTier(const ContestEntryView& entry) const;
    // Waits until the contest shows the button (or "chooser": the card chooser) usable.
    void AwaitContest(const std::string& button, const std::string& step);
    void ClickContest(const std::string& button, const std::string& step);
    void Stake();
    void PlayTurns();
    void Slap();
    void TakeResult();
    void ClickVideo(const std::string& button);
    void AnswerPending();

    CommandFn run_;
    ViewFn viewFn_;
    BotSettings settings_;
    std::ostream& progress_;
    SeededChoice choice_;
    StallWatch stall_;
    CardBook book_;
    View view_;
    std::string traced_;
    std::vector<LevelRecord> levels_;
    std::vector<ContestRecord> contests_;
    std::vector<ArcadeVisit> visits_;
    bool visiting_ = false;
    ArcadeVisit visit_;
    double visitStart_ = 0;
    bool visitSeen_ = false;  // the visit's first look at the yard is taken
    ArcadeYard lastYard_;     // the yard at the last look of the visit
    ContestRecord curContest_;
    std::vector<std::string> logErrors_;
    // The menu's panels: what the bot did there, when it opens them, its own seeded choices (the levels'
    // stay as they were), and a character the missions won that it has yet to wear.
    MenuRecord menu_;
    MenuRound round_;
    SeededChoice menuChoice_;
    std::string wonCharacter_;
    // The level being played.
    LevelRecord cur_;
    double levelStart_ = 0;
    int lastCoins_ = 0, lastKeys_ = 0;
    bool pointerDown_ = false;
    float pointerX_ = 0;
    bool failDecided_ = false, failRevive_ = false;
    bool successSeen_ = false, successClaim_ = false, moreCards_ = false, upgradeFight_ = false;
    bool chestSeen_ = false, chestMore_ = false;
    // The video last asked for, and those the bot closed unwatched in this level (not asked for again).
    std::string videoFor_;
    std::set<std::string> declined_;
    double rewardTakenAt_ = -1;
    double battleSeenAt_ = -1;  // game time the battle preparation was first seen in this level
    // Game time the card library was first seen with no card the power pays for, in this preparation.
    double libraryEmptyAt_ = -1;
};

}  // namespace cr::autoplay
