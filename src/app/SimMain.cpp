// k590-sim: the game without a window. It starts the game on a store, applies what the options ask,
// runs it for a while if asked, saves, and prints the state as JSON.
#include "app/CommandLine.h"
#include "app/ProgressReport.h"
#include "app/SimOptions.h"
#include "app/SimPlayer.h"
#include "app/SimScript.h"
#include "app/SimSummons.h"
#include "app/StateHash.h"

#include "engine/assets/AssetSource.h"
#include "engine/core/Log.h"
#include "engine/core/ShownName.h"
#include "engine/ads/RewardedVideoService.h"
#include "engine/device/DeviceClock.h"
#include "game/Game.h"
#include "game/GameAssets.h"
#include "game/SaveTransfer.h"
#include "game/managers/ISettingOutputs.h"
#include "game/persistence/SaveFolder.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <unistd.h>

using namespace Tavrel;

namespace {

// Without a session, "started" is false, "lastResetWave" is 0 and "session" is null, so these keys
// are present either way. "player" is different: it is left out when there is no profile.
Engine::Json StateJson(K590::Game& game) {
    auto& manager = game.Manager();
    Engine::Json state = Engine::Json::object();
    const auto* session = manager.SessionData();
    state["wave"] = manager.CurrentWaveIndex();
    state["started"] = session != nullptr && session->IsStarted();
    state["lastResetWave"] = session ? session->LastResetWave() : 0;
    state["killGold"] = manager.KillGold();
    state["enemies"] = K590::App::EnemiesJson(game.MapController());
    state["session"] = session ? session->ToJson() : Engine::Json();
    state["settings"] = manager.SettingData();
    if (const auto* player = &game.Player(); player->PlayerData()) {
        const auto& profile = *player->PlayerData();
        Engine::Json towers = Engine::Json::array();
        for (const auto* tower : profile.OwnedTowers()) {
            towers.push_back({{"name", tower->Name()}, {"level", tower->Level()}, {"rank", tower->Rank()}});
        }
        state["player"] = {{"gold", profile.Gold()}, {"gem", profile.Gem()},     {"medal", profile.Medal()},
                           {"mana", profile.Mana()}, {"resets", profile.ResetTime()}, {"towers", std::move(towers)}};
    }
    return state;
}

// A digest of what the run has made that a replay must make again: the session (without the wall
// clock's moment), the profile with its mana and skills' countdowns, and the state of the wave.
// The profile's purse, mana and progress, the big numbers written as the game shows them.
void AddPlayerJson(const K590::Managers::PlayerController& player, Engine::Json& summary) {
    const auto* profile = player.PlayerData();
    // `read` is called behind the null check, so the small readers below can use the profile
    // without testing it; without one the text is "0".
    const auto big = [profile](auto read) { return profile ? read(*profile).ToString() : std::string("0"); };
    summary["gems"] = big([](const auto& p) { return p.Gem(); });
    summary["medals"] = big([](const auto& p) { return p.Medal(); });
    summary["epicVouchers"] = big([](const auto& p) { return p.EpicVoucher(); });
    summary["legendVouchers"] = big([](const auto& p) { return p.LegendaryVoucher(); });
    // The fallbacks keep the keys in the summary when there is no profile, so it has the same
    // shape for whoever reads it.
    summary["mana"] = profile ? profile->Mana() : 0.0f;
    summary["maxMana"] = profile ? profile->MaxMana() : 0.0f;
    summary["playerLevel"] = profile ? profile->Level() : 0;
    summary["resets"] = player.ResetTime();
    // The skill slots: the skill held (null while locked) and its seconds of cooldown and effect left.
    Engine::Json slots = Engine::Json::array();
    // The profile is tested in the loop's condition: without one, no slot is asked for and "slots"
    // is an empty list. With one there are three entries, in slot order.
    for (std::int32_t index = 0; profile && index < 3; ++index) {
        const auto* slot = player.Skills().GetSkillSlot(index);
        // A locked slot is shown without a skill whatever it holds. An unlocked slot may be empty
        // too, so a null "skill" alone does not mean locked; "unlocked" tells the two apart.
        const auto* skill = slot->IsLocked() ? nullptr : slot->Skill();
        slots.push_back({{"skill", skill ? Engine::Json(skill->SkillId()) : Engine::Json(nullptr)},
                         {"unlocked", !slot->IsLocked()},
                         {"cooldown", skill ? skill->RemainingCooldown() : 0.0f},
                         {"active", skill && skill->IsActive() ? skill->RemainingDuration() : 0.0f}});
    }
    summary["slots"] = std::move(slots);
    summary["tutorialState"] = player.TutorialState();
}

// Each achievement's count, next milestone and whether its reward waits.
Engine::Json AchievementsJson(const K590::Managers::AchievementsManager& achievements) {
    // An achievement that has no counter is still listed, with a count of "0".
    Engine::Json list = Engine::Json::array();
    for (const auto& achievement : achievements.BaseAchievements()) {
        const auto* counter = achievements.Counter(achievement);
        list.push_back({{"name", achievement.Name()},
                        {"count", counter ? counter->Count().ToString() : "0"},
                        {"nextMilestone", achievement.NextMilestone().Milestone().ToString()},
                        {"claimable", achievement.Status() == K590::Data::Achievements::AchievementStatus::Claimable}});
    }
    return list;
}

// The order matters near the end: the state hash is taken before the shop is asked for its offers,
// because asking may change what the hash covers. Anything added here that can change the game
// belongs after the hash too.
Engine::Json SummaryJson(K590::Game& game, K590::App::SimShop& shop) {
    Engine::Json summary = Engine::Json::object();
    summary["wave"] = game.Manager().CurrentWaveIndex();
    const auto& player = game.Player();
    const auto* profile = player.PlayerData();
    const auto* kills = player[K590::Data::Achievements::AchievementType::KillMonsters];
    summary["kills"] = kills ? std::llround(kills->Count().ToFloat()) : 0;
    summary["gold"] = profile ? profile->Gold().ToString() : "0";
    AddPlayerJson(player, summary);
    summary["enemies"] = K590::App::EnemiesJson(game.MapController());
    Engine::Json towers = Engine::Json::array();
    for (const auto* pedestal : game.MapController().SessionPedestals()) {
        const auto* tower = pedestal->Tower();
        // Empty pedestals are left out, so a tower is found by its "pedestal" value and not by its
        // place in the list.
        if (tower == nullptr || tower->TowerData() == nullptr) continue;
        const auto* data = tower->TowerData();
        towers.push_back({{"pedestal", pedestal->Index()}, {"name", data->Name()}, {"level", data->Level()},
                          {"rank", data->Rank()}, {"grade", data->Grade()}});
    }
    summary["towers"] = std::move(towers);
    Engine::Json owned = Engine::Json::array();
    for (const auto* tower : player.Towers().OwnedTowers()) {
        owned.push_back({{"name", tower->Name()}, {"level", tower->Level()}, {"rank", tower->Rank()},
                         {"grade", tower->Grade()}, {"evolutionPoints", player.Towers()[tower]}});
    }
    summary["owned"] = std::move(owned);
    summary["packs"] = K590::App::PacksJson(game);
    summary["achievements"] = AchievementsJson(game.Achievements());
    const auto& offline = game.Manager().OfflineGold().Offer();
    // Null says that no offline gold is on offer, as opposed to an offer of some amount.
    summary["offlineGold"] = offline ? Engine::Json(offline->ToString()) : Engine::Json();
    summary["stateHash"] = K590::App::StateHash(game);
    // After the hash: working out the day's offers may draw them.
    summary["offers"] = shop.OffersJson();
    summary["upgrades"] = shop.UpgradesJson();
    return summary;
}

// Headless, a rewarded video is watched to its end the moment it is asked for.
class InstantVideo final : public Engine::RewardedVideoService {
public:
    bool IsSupported() const override { return true; }
    // The service reports itself ready as soon as Initialize has been called; the name and the
    // flag it is given play no part.
    bool IsInitialized() const override { return initialized; }
    void Initialize(const std::string&, bool) override { initialized = true; }
    bool IsReady() const override { return initialized; }
    // The result is delivered inside this call, so the caller's callback has already run when Show
    // returns.
    void Show(std::function<void(Engine::ShowResult)> onResult) override { onResult(Engine::ShowResult::Finished); }

private:
    bool initialized = false;
};

// A bar on the terminal while a long run goes on; nothing when the output is not a terminal.
class ProgressBar {
public:
    // The terminal test is on standard error, where the bar is drawn, so sending the JSON on
    // standard output to a file does not hide it. A total of 0 also hides it, which keeps Update
    // from dividing by zero.
    explicit ProgressBar(double total) : total(total), shown(isatty(STDERR_FILENO) != 0 && total > 0.0) {}
    void Update(double done, std::int32_t wave) {
        if (!shown) return;
        // The last frame usually goes a little past the total, so the share is held at 1; the bar
        // would otherwise grow beyond its 40 places.
        const int percent = static_cast<int>(100.0 * std::min(done / total, 1.0));
        // Update is called once a frame but draws when the whole percent changes. `last` starts at
        // -1, so 0% is drawn as well.
        if (percent == last) return;
        last = percent;
        // The carriage return draws over the previous bar. At 50 percent there are 20 marks,
        // padded with spaces to 40.
        std::fprintf(stderr, "\rk590-sim [%-40s] %3d%%  wave %d", std::string(static_cast<std::size_t>(percent * 40 / 100), '#').c_str(),
                     percent, wave);
        // The test for an unchanged percent above lets 100 through once, so the line is ended
        // once.
        if (percent == 100) std::fputc('\n', stderr);
    }

private:
    double total;
    bool shown;
    int last = -1;
};

std::string ReadCodeFile(const std::string& file) {
    std::ifstream input(file, std::ios::binary);
    if (!input) throw std::runtime_error("cannot read " + Engine::ShownName(file));
    // The buffer is one byte larger than the greatest code. A file that is too big thus arrives
    // one byte over the limit and can still be recognised as too long, without being read whole.
    std::string text(K590::Persistence::kMaxSaveCodeSize + 1, '\0');
    input.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer makes the read stop early, which is the usual case; gcount
    // tells how many bytes came, and the rest of the buffer is cut off.
    text.resize(static_cast<std::size_t>(input.gcount()));
    return text;
}

// A file that does not open is thrown as an exception, which main turns into exit code 2 before
// any save is opened. The shown name goes along to the parser for its messages.
std::vector<K590::App::SimAction> ReadScript(const std::string& file) {
    std::ifstream input(file, std::ios::binary);
    if (!input) throw std::runtime_error(Engine::ShownName(file) + ": cannot read the script");
    std::ostringstream text;
    text << input.rdbuf();
    return K590::App::ParseSimScript(text.str(), Engine::ShownName(file));
}

}  // namespace

// Everything that can be refused without the game comes first: the options, the script and the
// earlier report are read before the save store is opened, so a mistake in them leaves the save
// alone. Bad input ends with 2 and a failure with 1; a refused import and refused actions have
// exit codes of their own.
int main(int argc, char** argv) {
    const auto parsed = K590::App::ParseSimOptions(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "k590-sim: %s\n%s", parsed.error.c_str(), K590::App::SimUsage().c_str());
        return 2;
    }
    const auto& options = parsed.options;
    if (options.help) {
        std::fputs(K590::App::SimUsage().c_str(), stdout);
        return 0;
    }
    // This check loads the data files and ends there; no save is opened and no game is made.
    if (!options.checkAssetsDir.empty()) {
        K590::GameAssets assets;
        if (!K590::App::LoadAssets(options.checkAssetsDir, assets)) return 1;
        std::printf("%s: every data file is sound\n", Engine::ShownName(options.checkAssetsDir).c_str());
        return 0;
    }

    std::vector<K590::App::SimAction> script;
    if (!options.scriptFile.empty()) {
        try {
            script = ReadScript(options.scriptFile);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "k590-sim: %s\n", error.what());
            return 2;
        }
    }

    // A report goes on from the rows it holds; a broken one stops the run before anything is played.
    std::vector<K590::App::ProgressRow> earlierRows;
    if (!options.reportDir.empty()) {
        try {
            earlierRows = K590::App::ReadProgressReport(options.reportDir);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "k590-sim: %s; the report is left as it is\n", error.what());
            return 2;
        }
    }

    // The log is declared before the store, the transfer and the game that are given it, so it
    // outlives them, also when an exception leaves the block.
    const Engine::Log log;
    try {
        const std::string assetsFolder = options.assetsDir.empty() ? K590::DefaultAssetsFolder() : options.assetsDir;
        K590::GameAssets assets;
        if (!K590::App::LoadAssets(assetsFolder, assets)) {
            std::fprintf(stderr, "k590-sim: the data in %s is broken; the game does not start\n", Engine::ShownName(assetsFolder).c_str());
            return 1;
        }
        // The language is checked against the loaded assets, so this has to follow LoadAssets. It
        // still comes before the store is opened.
        if (const auto problem = K590::App::CheckLanguage(options.language, assets); !problem.empty()) {
            std::fprintf(stderr, "k590-sim: %s\n", problem.c_str());
            return 2;
        }
        const std::string folder = options.dataDir.empty() ? K590::Persistence::DefaultSaveFolder() : options.dataDir;
        auto store = K590::Persistence::OpenSaveStore(folder, log);
        const Engine::SystemDeviceClock system;
        // The option is in seconds and the clock counts in ticks. The game and the transfer get
        // the same shifted clock, so both see the same time.
        const Engine::ShiftedDeviceClock clock(system, static_cast<std::int64_t>(options.awaySeconds * Engine::kTicksPerSecond));
        Engine::FolderSaveFiles files(folder);
        K590::SaveTransfer transfer({*store, clock, assets, files, log, {}});
        // The code goes into the store before the game is built on it, so the game starts from the
        // imported save. Its own try block gives a refused import its own exit code, where the
        // outer one would return 1.
        if (!options.importFile.empty()) {
            try {
                transfer.Import(ReadCodeFile(options.importFile));
            } catch (const std::exception& error) {
                std::fprintf(stderr, "k590-sim: the import of %s is refused: %s\n", Engine::ShownName(options.importFile).c_str(),
                             error.what());
                return K590::App::kSimImportRefusedExitCode;
            }
        }
        K590::Managers::RecordedSettingOutputs outputs;
        K590::Game game({*store, clock, log, options.seed, assets, &outputs, options.language, K590::App::LocaleLanguage()});
        InstantVideo video;
        game.Ads().SetFirstService(&video);
        // This frame comes before `begin` is read, so its time does not count towards the seconds
        // asked for.
        game.Frame();

        // The comparison is made before the options below change the game, so it judges the save
        // as it was loaded. It also needs `earlierRows`, which is moved into the recorder further
        // down.
        if (!earlierRows.empty()) {
            const auto problem = K590::App::ContinuationProblem(earlierRows.back(), K590::App::ReadProgressRow(game));
            if (!problem.empty()) {
                std::fprintf(stderr, "k590-sim: %s is the report of another save: %s; the report is left as it is\n",
                             Engine::ShownName(options.reportDir + "/progress.csv").c_str(), problem.c_str());
                return 2;
            }
        }

        auto& manager = game.Manager();
        if (options.goToWave) manager.GoToWave(*options.goToWave);
        if (options.start) manager.StartGame();

        // The boosts' tick brings the speed back to the base speed, so the asked speed scales the base.
        manager.Boosts().SetGlobalGameSpeedBonus(manager.Boosts().GlobalGameSpeedBonus() * options.speed);
        game.Time().SetGameSpeed(manager.Boosts().GlobalGameSpeedBonus(), true);
        K590::App::SimPlayer player(game, std::move(script), options.automatic, options.strategy);
        ProgressBar progress(options.seconds);
        std::optional<K590::App::ProgressRecorder> recorder;
        // The recorder exists only when a report is asked for. It takes over the earlier rows, so
        // `earlierRows` must not be read after this.
        if (!options.reportDir.empty()) recorder.emplace(game, std::move(earlierRows));
        const auto& gameClock = game.GetScene().Clocks().Game();
        const double begin = gameClock.Time();
        // What is due at second 0 is done before the first timed frame, and also when no seconds
        // were asked for and the loop does not run at all.
        player.Step(0.0);
        // The length is measured on the game's clock and not by counting frames or real time. The
        // frame that reaches the end is played whole, so the run can go slightly past it.
        while (gameClock.Time() - begin < options.seconds) {
            game.Frame();
            const double played = gameClock.Time() - begin;
            // The player acts before the recorder looks, so a row taken in this round includes
            // what the player has just done.
            player.Step(played);
            progress.Update(played, manager.CurrentWaveIndex());
            if (recorder) recorder->Update(played);
        }
        // The game is ended, and with that saved, before the report and the export are written, so
        // the exported code holds the end of this run.
        game.Quit();
        if (recorder) {
            // PATH may be missing from the environment, and a std::string cannot be made from a
            // null pointer; the empty text finds no gnuplot and the report is written without
            // plots.
            const char* searchPath = std::getenv("PATH");
            std::string why;
            std::string plotNote;
            if (!K590::App::WriteProgressReport(options.reportDir, recorder->Rows(),
                                                K590::App::FindProgram("gnuplot", searchPath ? searchPath : ""), why, plotNote)) {
                // The outer handler prints the reason and returns 1. The game has been saved by
                // then, so what was played is kept.
                throw std::runtime_error(why);
            }
            std::fprintf(stderr, "k590-sim: %s\n", plotNote.c_str());
        }
        if (!options.exportFile.empty()) {
            std::ofstream out(options.exportFile, std::ios::binary);
            out << transfer.Code() << "\n";
            if (!out) throw std::runtime_error("cannot write " + Engine::ShownName(options.exportFile));
        }
        // Refusals go to standard error, which leaves standard output to the JSON alone for a
        // program that reads it.
        for (const auto& refusal : player.Refusals()) std::fprintf(stderr, "k590-sim: %s\n", refusal.c_str());

        // The short form is the summary on one line; the other is the indented state with the same
        // summary inside it under "summary".
        if (options.json) {
            std::cout << SummaryJson(game, player.Shop()).dump() << "\n";
        } else {
            // The state is read before the summary is made, as working out the shop's offers may
            // change the game.
            auto state = StateJson(game);
            state["summary"] = SummaryJson(game, player.Shop());
            std::cout << state.dump(2) << "\n";
        }
        // The refused actions did not stop the run, so its save and output are complete; the exit
        // code lets a script notice them.
        return player.Refusals().empty() ? 0 : K590::App::kSimRefusedExitCode;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "k590-sim: %s\n", error.what());
        return 1;
    }
}
