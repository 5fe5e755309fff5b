// The first chapter played from the outside: `limbrush --headless --autoplay --levels 16`
// from a fresh store wins every level (the twelve of the catalogue with its two fights and
// its hurdles, the side games it asks for (the football game after the fourth and the eighth,
// golf after the fifth, bowling after the tenth), the bonus levels the bonus panel offers at
// the fifth and the ninth, and the open world after every play but those that ask for a side game, where the brawler is bought on the first visit), pays the
// expected coins, leaves "Level" = 12,
// reports each level's start and completion in order, replays identically with the
// same seed, and a run killed midway goes on from the stored level with nothing lost.
// The built-in player's skill and profile: a low skill misses, takes longer and loses fights
// more often but never stalls a level, one seed and skill replay the same, a profile's
// choices steer the run. The option checks of the built-in player come first; last, a run
// with the network gone for a while shows the service flows in its log.
#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <signal.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using game::test::RunLimbrush;
using game::test::Stored;

namespace fs = std::filesystem;

constexpr int kChapterLevels = 12;
// What each level of the catalogue pays with the 1x claim (the fights are levels 5 and 8, the
// hurdle levels 7 and 12, the glass wall with its power pick-up level 9, the witch mini-game level 10).
constexpr int kRewards[kChapterLevels] = {100, 150, 200, 250, 300, 300, 350, 400, 400, 350, 350, 350};
constexpr int kFights[] = {5, 8};
constexpr int kHurdles[] = {7, 12};
constexpr int kPower = 9;
constexpr int kWitch = 10;
constexpr int CoinsAfter(int levels) {
    int coins = 0;
    for (int i = 0; i < levels; ++i) coins += kRewards[i];
    return coins;
}
// After these levels (zero-based) the catalogue asks for a side game: the football game
// after the fourth and the eighth (a goal from the green zone pays 500 with the 1x claim),
// golf after the fifth, bowling after the tenth; `metaLevel` is its "MetaLevel".
constexpr struct SideGame {
    int after;
    const char* kind;
    int coins, metaLevel, starts;  // golf's two attempts and bowling's three each report a start
} kSideGames[] = {{3, "meta:football", 500, 0, 1}, {4, "meta:golf", 600, 19, 2}, {7, "meta:football", 500, 1, 1},
                  {9, "meta:bowling", 600, 20, 3}};
// The bonus panel on the start of these levels (zero-based) offers a bonus level: the
// special-event level (400), then the first bonus level (300).
constexpr struct Bonus {
    int at, coins;
} kBonuses[] = {{4, 400}, {8, 300}};

// After every level and side game but the levels that ask for a side game, the open world;
// on the first visit the built-in player buys the cheapest point there, the brawler.
constexpr int kWorldPurchase = 100;
constexpr const char* kWorldProgression = "MetaLevel_Open_World";

// One level the built-in player leaves (through its end panel, or the world's close button),
// in the chapter's order.
struct Panel {
    std::string kind;
    int coins;
    std::string progression;  // its progression name; a bonus level follows a start of the level it interrupts
    int starts = 1;           // the start reports of its plays
};

std::vector<Panel> ChapterPanels() {
    std::vector<Panel> panels;
    for (int i = 0; i < kChapterLevels; ++i) {
        const int level = i + 1;
        for (size_t b = 0; b < std::size(kBonuses); ++b)
            if (kBonuses[b].at == i) panels.push_back({"bonus", kBonuses[b].coins, "MetaLevel_" + std::to_string(15 + b)});
        const bool fight = std::find(std::begin(kFights), std::end(kFights), level) != std::end(kFights);
        const bool hurdle = std::find(std::begin(kHurdles), std::end(kHurdles), level) != std::end(kHurdles);
        const std::string kind = fight    ? "fight"
                                 : hurdle ? "hurdle"
                                 : level == kPower ? "power"
                                 : level == kWitch ? "minigame:witch"
                                                   : "normal";
        panels.push_back({kind, kRewards[i], "Level_" + std::to_string(level)});
        for (const SideGame& side : kSideGames)
            if (side.after == i)
                panels.push_back({side.kind, side.coins, "MetaLevel_" + std::to_string(side.metaLevel + 1), side.starts});
    }
    std::vector<Panel> withWorld;
    for (size_t i = 0; i < panels.size(); ++i) {
        withWorld.push_back(panels[i]);
        const bool side = i + 1 < panels.size() && panels[i + 1].kind.rfind("meta:", 0) == 0;
        if (!side) withWorld.push_back({"world", withWorld.size() == 1 ? -kWorldPurchase : 0, kWorldProgression});
    }
    return withWorld;
}

bool IsWorld(const Panel& p) { return p.kind == "world"; }

int CoinsOfPanels(size_t n) {
    int coins = 0;
    const std::vector<Panel> panels = ChapterPanels();
    for (size_t i = 0; i < n && i < panels.size(); ++i) coins += panels[i].coins;
    return coins;
}

const int kChapterPanels = int(ChapterPanels().size());
const int kChapterCoins = CoinsOfPanels(ChapterPanels().size());

struct ChapterRun {
    int status = -1;
    std::string printed;
    std::string summary;
    std::vector<std::string> logLines;
    std::string storedLevel;
};

class ChapterTest : public testing::Test {
protected:
    ChapterTest() : dir_(fs::temp_directory_path() / ("limbrush_e2e_" + std::to_string(::getpid()))) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~ChapterTest() override { fs::remove_all(dir_); }

    std::string StorePath(const std::string& name) const { return (dir_ / (name + ".store")).string(); }

    // One run of the built-in player on the named store (fresh the first time).
    ChapterRun PlayChapter(const std::string& name, unsigned seed, int levels = kChapterPanels,
                           std::vector<std::string> extra = {}) {
        const std::string store = StorePath(name);
        const std::string log = (dir_ / (name + ".log")).string();
        ChapterRun run;
        std::string out;
        std::vector<std::string> args = {"--headless", "--autoplay", "--levels", std::to_string(levels), "--seed",
                                         std::to_string(seed), "--store", store, "--log", log};
        args.insert(args.end(), extra.begin(), extra.end());
        run.status = RunLimbrush(args, &out);
        run.printed = out;
        if (const size_t at = out.find("autoplay:"); at != std::string::npos) run.summary = out.substr(at);
        std::ifstream in(log);
        for (std::string line; std::getline(in, line);) run.logLines.push_back(line);
        RunLimbrush({"store", "get", "Level", "--store", store}, &run.storedLevel);
        return run;
    }

    std::string WriteFile(const std::string& name, const std::string& text) const {
        const std::string path = (dir_ / name).string();
        std::ofstream(path) << text;
        return path;
    }

    // The game-analytics progression names of the run, in order.
    static std::vector<std::string> Progressions(const ChapterRun& run) {
        std::vector<std::string> names;
        for (const std::string& line : run.logLines) {
            const auto record = nlohmann::json::parse(line, nullptr, false);
            if (!record.is_object() || record.value("service", "") != "game-analytics" ||
                record.value("call", "") != "progression")
                continue;
            // Screens report as progressions too ("UI_Panal <screen>"); the level reports are the rest.
            const std::string name = record["progression"][0].get<std::string>();
            if (name.rfind("UI_Panal ", 0) != 0) names.push_back(name);
        }
        return names;
    }

    // What a stopped run's store says of the side games: the coins of what it won, and
    // how many side games (with their coins) are still to come. A run ended inside a side
    // game drops it: the start-up clears "MetaLevel", and a bonus level's offer is not repeated.
    struct Progress {
        int coins = 0, left = 0, leftCoins = 0, sideGames = 0;  // sideGames: those of the side games left
        static Progress Read(const std::string& store, int won, int money) {
            Progress p;
            p.coins = CoinsAfter(won);
            const int meta = Stored(store, "MetaLevel");
            for (const SideGame& side : kSideGames) {
                if (side.after >= won) {
                    p.Left(side.coins);
                    ++p.sideGames;
                }
                else if (!(side.after == won - 1 && meta == side.metaLevel)) p.coins += side.coins;
            }
            for (const Bonus& b : kBonuses) {
                if (b.at > won) p.Left(b.coins);
                else if (b.at < won) p.coins += b.coins;
            }
            for (const Bonus& b : kBonuses) {
                if (b.at != won) continue;
                if (money == p.coins + b.coins) p.coins += b.coins;           // played and paid
                else if (Stored(store, "bonuslevel") != 1) p.Left(b.coins);  // still to be offered
            }
            return p;
        }
        void Left(int c) {
            ++left;
            leftCoins += c;
        }
    };

private:
    fs::path dir_;
};

TEST(AutoplayOptions, ConflictingOrIncompleteOptionsStopWithStatus2) {
    const std::vector<std::vector<std::string>> cases = {
        {"--levels", "3"},                           // no built-in player to count them
        {"--autoplay", "--input", "script.json"},    // two drivers of one pointer
        {"--autoplay", "--levels", "0"},
        {"--autoplay-skill", "1.5"},
        {"--autoplay-skill", "low"},
        {"--autoplay-profile", "no-such-profile.json"},
    };
    for (const auto& args : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(RunLimbrush(args), 2) << args[0] << " " << args[1];
        EXPECT_NE(testing::internal::GetCapturedStderr().find("limbrush:"), std::string::npos);
    }
}

TEST_F(ChapterTest, TheBuiltInPlayerWinsTheChapterFromAFreshStoreAndReportsEveryLevelInOrder) {
    const ChapterRun run = PlayChapter("fresh", 1);
    ASSERT_EQ(run.status, 0) << run.summary;
    EXPECT_NE(run.summary.find("autoplay: " + std::to_string(kChapterPanels) + " levels won, 0 failed, " +
                               std::to_string(kChapterCoins) + " coins"),
              std::string::npos)
        << run.summary;
    EXPECT_EQ(run.storedLevel, "Level = 12\n");
    const std::vector<Panel> panels = ChapterPanels();
    std::vector<std::string> expected;
    for (size_t i = 0; i < panels.size(); ++i) {
        const std::string line = "level " + std::to_string(i + 1) + " " + panels[i].kind + " won\n";
        EXPECT_NE(run.printed.find(line), std::string::npos) << line;
        if (IsWorld(panels[i])) {
            // The world loads again around the character bought on the first visit.
            for (int load = 0; load < (panels[i].coins < 0 ? 2 : 1); ++load)
                expected.push_back(panels[i].progression + "_Game_Start");
            continue;
        }
        if (panels[i].kind == "bonus") expected.push_back(panels[i + 2].progression + "_Game_Start");  // offered there
        for (int start = 0; start < panels[i].starts; ++start) expected.push_back(panels[i].progression + "_Game_Start");
        expected.push_back(panels[i].progression + "_Game_Complete");
    }
    expected.push_back("Level_13_Game_Start");  // the run stops on the next level's start panel
    EXPECT_EQ(Progressions(run), expected);
}

TEST_F(ChapterTest, TheVideoClaimPaysMoreThanTheSingleClaim) {
    // Two levels and the world after each: the brawler bought there, a reward spot's coins taken by video.
    const ChapterRun run = PlayChapter("video", 1, 4, {"--autoplay-video"});
    ASSERT_EQ(run.status, 0) << run.summary;
    EXPECT_NE(run.summary.find("autoplay: 4 levels won, 0 failed"), std::string::npos) << run.summary;
    EXPECT_EQ(run.storedLevel, "Level = 2\n");
    EXPECT_GT(Stored(StorePath("video"), "Money"), CoinsAfter(2));
}

// A player who reacts late (two seconds after each hand-over) still wins every normal
// level: no action of them has a danger, so waiting never costs the level. Only a
// level with a danger (a fight) may fail, and the retry that follows wins it.
TEST_F(ChapterTest, ALatePlayerWinsEveryLevelOfTheChapterAndNamesEachOne) {
    std::string out;
    const std::string store = StorePath("slow");
    RunLimbrush({"--headless", "--autoplay-slow", "--levels", std::to_string(kChapterPanels), "--seed", "7",
                 "--store", store},
                &out);
    std::vector<std::pair<std::string, std::string>> ends;  // (kind, won|failed) in play order
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string first, n, kind, result;
        if (words >> first >> n >> kind >> result && first == "level" && (result == "won" || result == "failed"))
            ends.emplace_back(kind, result);
    }
    ASSERT_EQ(ends.size(), size_t(kChapterPanels)) << out;
    for (size_t i = 0; i < ends.size(); ++i) {
        if (ends[i].second != "failed") continue;
        EXPECT_NE(ends[i].first, "normal") << "level " << i + 1 << "\n" << out;
        // The retry may first be interrupted by the bonus offer its reload shows (and the world after it).
        size_t next = i + 1;
        while (next < ends.size() && (ends[next].first == "bonus" || ends[next].first == "world")) ++next;
        if (next < ends.size()) {
            EXPECT_EQ(ends[next], std::make_pair(ends[i].first, std::string("won"))) << out;
        }
    }
}

// The run is killed (SIGKILL, no clean-up) once it has used a little processor time,
// somewhere inside the chapter; the next run continues from the stored level.
TEST_F(ChapterTest, ARunKilledMidwayContinuesFromTheStoredLevelWithNothingLost) {
    const std::string store = StorePath("killed");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGPROF, [](int) { ::raise(SIGKILL); });
        itimerval timer{};
        timer.it_value.tv_usec = 100000;
        ::setitimer(ITIMER_PROF, &timer, nullptr);
        PlayChapter("killed", 1, 1000);
        ::_exit(0);  // not reached: the chapter outlasts the timer
    }
    int wstatus = 0;
    ASSERT_EQ(::waitpid(child, &wstatus, 0), child);
    ASSERT_TRUE(WIFSIGNALED(wstatus) && WTERMSIG(wstatus) == SIGKILL) << "the run was not killed midway";

    const int won = std::max(Stored(store, "Level"), 0);
    ASSERT_LT(won, kChapterLevels) << "the kill came too late to test a restart";
    // Coins are in the balance or paid into the world's brawler (a purchase may have been cut short).
    const int money = std::max(Stored(store, "Money"), 0) + std::max(Stored(store, "world_c_2"), 0);
    const Progress at = Progress::Read(store, won, money);
    EXPECT_EQ(money, at.coins) << "the coins of the won levels are all kept";
    // The rest of the plays, each followed by the world but the levels that ask for a side game.
    const int plays = kChapterLevels - won + at.left;
    const ChapterRun resumed = PlayChapter("killed", 1, 2 * plays - at.sideGames);
    ASSERT_EQ(resumed.status, 0) << resumed.summary;
    EXPECT_EQ(resumed.storedLevel, "Level = 12\n");
    EXPECT_EQ(Stored(store, "world_c_2"), kWorldPurchase);
    EXPECT_EQ(Stored(store, "Money") + kWorldPurchase,
              at.coins + (CoinsAfter(kChapterLevels) - CoinsAfter(won)) + at.leftCoins);
    const std::vector<std::string> names = Progressions(resumed);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "Level_" + std::to_string(won + 1) + "_Game_Start");
}

// What the summary line says after `label` ("game time" -> 207.5).
double SummaryNumber(const ChapterRun& run, const std::string& label) {
    const size_t at = run.summary.find(label);
    return at == std::string::npos ? -1 : std::stod(run.summary.substr(at + label.size()));
}

int Count(const std::vector<std::string>& lines, const std::string& text) {
    return int(std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

// The run log without the developer messages, which may quote the wall clock (the
// remote configuration's fetch time).
std::vector<std::string> GameRecords(const ChapterRun& run) {
    std::vector<std::string> kept;
    for (const std::string& line : run.logLines) {
        const auto record = nlohmann::json::parse(line, nullptr, false);
        if (!record.is_object() || record.value("kind", "") != "dev") kept.push_back(line);
    }
    return kept;
}

TEST_F(ChapterTest, TheSameSeedPlaysTheSameRunTwice) {
    const ChapterRun firstRun = PlayChapter("first", 7);
    const ChapterRun secondRun = PlayChapter("second", 7);
    ASSERT_EQ(firstRun.status, 0);
    const std::vector<std::string> first = GameRecords(firstRun), second = GameRecords(secondRun);
    ASSERT_GT(first.size(), 100u);
    EXPECT_EQ(first.size(), second.size());
    const auto differ = std::mismatch(first.begin(), first.end(), second.begin(), second.end());
    if (differ.first != first.end() && differ.second != second.end())
        ADD_FAILURE() << "the runs part at log line " << (differ.first - first.begin()) + 1 << ":\n"
                      << *differ.first << "\n"
                      << *differ.second;
}

// The chapter with the network gone from 20 s to 40 s, interstitials switched on remotely
// and the player idling once: the no-internet panel and its retry, the countdown
// interstitial, the rating and the screen reports all reach the run log, and every level
// is still won.
TEST_F(ChapterTest, OfflineForAWhileTheChapterStillEndsWonWithEveryServiceFlowLogged) {
    const fs::path remote = fs::path(StorePath("remote")).replace_extension(".json");
    std::ofstream(remote) << R"({"showInter": true})";
    const fs::path settings = fs::path(StorePath("offline")).replace_extension(".json");
    std::ofstream(settings) << nlohmann::json{{"device", {{"offlineFrom", 20}, {"offlineUntil", 40}}},
                                              {"remoteConfig", {{"file", remote.string()}}}}
                                   .dump();
    const ChapterRun run = PlayChapter("offline", 7, kChapterPanels, {"--autoplay-idle", "--settings", settings});
    ASSERT_EQ(run.status, 0) << run.summary;
    EXPECT_NE(run.summary.find("autoplay: " + std::to_string(kChapterPanels) + " levels won, 0 failed"),
              std::string::npos)
        << run.summary;

    std::vector<std::string> seen;
    for (const std::string& line : run.logLines) {
        const auto r = nlohmann::json::parse(line, nullptr, false);
        const std::string kind = r.value("kind", "");
        if (kind == "connectivity") seen.push_back(r.value("event", ""));
        if (kind == "adCountdown") seen.push_back(r.value("text", ""));
        if (kind == "ads" && r.value("event", "") == "show") seen.push_back("show " + r.value("placement", ""));
        if (kind == "analytics" && r.value("call", "") == "event") seen.push_back(r.value("name", ""));
    }
    auto has = [&](const std::string& what) { return std::find(seen.begin(), seen.end(), what) != seen.end(); };
    for (const char* what : {"offline", "Screen_NoInternetPanel", "retry", "online", "AD In 5", "AD In 1",
                             "show timedInter", "Screen_RateUsPanel", "rate_2", "Screen_StartGamePanal",
                             "Screen_LevelCompletePanal"})
        EXPECT_TRUE(has(what)) << what;
    const auto offline = std::find(seen.begin(), seen.end(), "offline");
    EXPECT_TRUE(std::find(offline, seen.end(), "retry") < std::find(offline, seen.end(), "online"))
        << "the game goes on only after a retry";
}

}  // namespace

namespace {

// Over a fixed set of seeds: the most skilled player is today's player (no misses) and wins
// the chapter; the least skilled misses goals, needs more game time and loses fights more
// often, but wins every normal level and leaves every level through its end panel.
TEST_F(ChapterTest, ALowSkillMissesAndLosesFightsMoreOftenButNeverStallsALevel) {
    double timeHigh = 0, timeLow = 0, wonHigh = 0, wonLow = 0;
    int missesLow = 0, fightsLostHigh = 0, fightsLostLow = 0;
    for (unsigned seed : {1u, 2u, 3u}) {
        const std::string name = std::to_string(seed);
        const ChapterRun high = PlayChapter("high" + name, seed, kChapterPanels, {"--autoplay-skill", "1"});
        const ChapterRun low = PlayChapter("low" + name, seed, kChapterPanels, {"--autoplay-skill", "0"});
        ASSERT_EQ(high.status, 0) << "seed " << seed << ": " << high.summary;
        ASSERT_EQ(low.status, 0) << "seed " << seed << ": every level ends in time: " << low.summary;
        EXPECT_NE(high.summary.find(std::to_string(kChapterPanels) + " levels won, 0 failed, " +
                                    std::to_string(kChapterCoins) + " coins"),
                  std::string::npos)
            << "seed " << seed << ": " << high.summary;
        EXPECT_EQ(Count(high.logLines, "missed the goal"), 0) << "seed " << seed;
        EXPECT_EQ(Count(low.logLines, " normal failed"), 0) << "seed " << seed;
        missesLow += Count(low.logLines, "missed the goal");
        fightsLostHigh += Count(high.logLines, " fight failed");
        fightsLostLow += Count(low.logLines, " fight failed");
        timeHigh += SummaryNumber(high, "game time ");
        timeLow += SummaryNumber(low, "game time ");
        wonHigh += Count(high.logLines, " won\"");
        wonLow += Count(low.logLines, " won\"");
    }
    EXPECT_GT(missesLow, 3);
    EXPECT_GT(fightsLostLow, fightsLostHigh);
    // A lost fight is tried again, so the low skill plays fewer levels to their win: compare per level won.
    ASSERT_GT(wonLow, 0.0);
    EXPECT_GT(timeLow / wonLow, timeHigh / wonHigh + 1.0);
}

TEST_F(ChapterTest, TheSameSeedAndSkillPlayTheSameRun) {
    const std::vector<std::string> skill = {"--autoplay-skill", "0.4"};
    const ChapterRun first = PlayChapter("skilled1", 5, 4, skill), second = PlayChapter("skilled2", 5, 4, skill);
    ASSERT_EQ(first.status, 0) << first.summary;
    EXPECT_EQ(GameRecords(first), GameRecords(second));
    const ChapterRun other = PlayChapter("skilled3", 6, 4, skill);
    EXPECT_NE(GameRecords(first), GameRecords(other)) << "another seed, another player's hands";
}

TEST_F(ChapterTest, AProfileSteersTheChoicesAndABadOneIsRefused) {
    // Always leaving after a win: the run ends, as asked, on the second level's start panel.
    const std::string leave = WriteFile("leave.json", R"({"choices": {"quitAfterWin": 1}, "skill": {"min": 0}})");
    const ChapterRun left = PlayChapter("leave", 1, kChapterLevels, {"--autoplay-profile", leave});
    EXPECT_EQ(left.status, 0) << left.summary;
    EXPECT_NE(left.summary.find("autoplay: 1 levels won, 0 failed, 100 coins"), std::string::npos) << left.summary;
    EXPECT_EQ(Count(left.logLines, "the player leaves the game"), 1);

    // Always the video: the same as --autoplay-video.
    const std::string video = WriteFile("video.json", R"({"choices": {"claimVideo": 1, "takeCharacter": 1}})");
    const ChapterRun byProfile = PlayChapter("profile", 1, 3, {"--autoplay-profile", video});
    const ChapterRun byFlag = PlayChapter("flag", 1, 3, {"--autoplay-video"});
    EXPECT_EQ(GameRecords(byProfile), GameRecords(byFlag));

    for (const char* bad : {R"({"choices": {"claimVidoe": 0.5}})", R"({"choices": {"claimVideo": 2}})",
                            R"({"players": 3})", "[1, 2]"}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(RunLimbrush({"--headless", "--autoplay-profile", WriteFile("bad.json", bad)}), 2) << bad;
        EXPECT_NE(testing::internal::GetCapturedStderr().find("--autoplay-profile"), std::string::npos) << bad;
    }
}

}  // namespace
