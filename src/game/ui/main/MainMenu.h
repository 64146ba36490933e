// The battle's heads-up display as a view-model: the gold, gem and medal counters, the player level,
// the mana bar, the wave label, the start and reset buttons, the reset mark and the delete button
// that floats over a pedestal whose tower may still be taken back. It subscribes in
// Show (twice does no harm) and Hide removes every subscription; the window draws what it holds.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/DialogService.h"
#include "game/managers/GameManager.h"
#include "game/managers/PlayerController.h"
#include "game/ui/common/CounterPulse.h"
#include "game/ui/main/GemBonusDialog.h"
#include "game/ui/main/GoldBonusDialog.h"
#include "game/ui/main/MedalBonusDialog.h"
#include "game/ui/main/WaveLabel.h"
#include "game/ui/main/status/DamageBoostIcon.h"
#include "game/ui/main/status/GoldBoostIcon.h"
#include "game/ui/main/status/SpeedBoostIcon.h"

#include <string>

namespace Tavrel::K590::UI::Main {

class MainMenu {
public:
    static constexpr const char* ResetDialogName = "Reset Dialog";

    MainMenu(Managers::GameManager& manager, Managers::PlayerController& player, Tavrel::Engine::DialogService& dialogs)
        : manager(manager), player(player), dialogs(dialogs) {}
    MainMenu(const MainMenu&) = delete;
    MainMenu& operator=(const MainMenu&) = delete;

    void Show();
    void Hide();
    bool IsShown() const { return shown; }

    // The start button's tap: the run starts.
    void StartSession();
    // The reset button's tap: the reset dialog asks first.
    void ResetSession();
    // The pedestal the delete button floats over, or null when it is hidden.
    const Map::Pedestal* DeleteButton() const { return deletePedestal; }
    // The delete button's tap: the tower goes back to the list.
    void DeleteTower();

    void OnSessionStarted(bool isStarted);
    void OnSessionStartableChanged(bool isStartable);
    void OnWaveIndexChanged(const Data::SessionData& session);
    void SetResettable(bool resettable);
    // Real seconds pass (the wave label's swell, the reset mark's pulse, the paying counters' count).
    void Tick(float seconds);

    const std::string& GoldText() const { return goldText; }
    const std::string& GemText() const { return gemText; }
    const std::string& MedalText() const { return medalText; }
    // What the counters show: after a purchase the one that paid counts down to its text and
    // swells (its scale, 1 when still).
    std::string GoldCounterText() const { return goldPulse.IsPulsing() ? goldPulse.Shown().ToString(true) : goldText; }
    std::string MedalCounterText() const { return medalPulse.IsPulsing() ? medalPulse.Shown().ToString() : medalText; }
    float GoldScale() const { return goldPulse.Scale(); }
    float MedalScale() const { return medalPulse.Scale(); }
    const std::string& LevelText() const { return levelText; }
    std::string levelFormat = "Lv {0}";
    // The mana bar: value and maximum as shown, the fill (0 to 1), and the full-bar glow.
    const std::string& ManaText() const { return manaText; }
    float ManaFill() const { return manaFill; }
    bool IsManaFull() const { return manaFull; }
    const WaveLabel& Wave() const { return waveLabel; }
    WaveLabel& Wave() { return waveLabel; }

    bool IsStartVisible() const { return startVisible; }
    bool IsStartInteractable() const { return startInteractable; }
    bool IsResetInteractable() const { return resetInteractable; }
    // The reset mark pulses (its alpha, 0 to 1) until the player's first reset.
    bool IsResetMarkShown() const { return resetMark; }
    float ResetMarkAlpha() const;

    // ---- the tutorial's hints on this screen ----
    // What the main screen's hint points at in a tutorial state, the step its use writes and the real
    // seconds before it shows (the hint follows 0.2 s after the change; the shop's waits ten more).
    // `Pedestal` hands over to the tutorial's pedestal hint.
    enum class TutorialTarget { None, Start, Shop, Achievements, FirstSkill, Pedestal };
    struct TutorialHint {
        TutorialTarget target = TutorialTarget::None;
        std::int32_t step = -1;
        float delay = 0.0f;
    };
    static TutorialHint TutorialStep(std::int32_t tutorialState);

    // ---- the boost indicators ----
    // A boost starts: the gold indicator for none, else the indicator of the boost's kind.
    void OnApplyBoost(const Data::Boosters::BaseBoostData* boost);
    const Status::DamageBoostIcon& DamageBoostIcon() const { return damageBoostIcon; }
    const Status::SpeedBoostIcon& SpeedBoostIcon() const { return speedBoostIcon; }
    const Status::GoldBoostIcon& GoldBoostIcon() const { return goldBoostIcon; }
    // The indicators' format of whole days ("{0} days" in the language shown); the next time shown takes it.
    void SetDayFormat(const std::string& format) {
        damageBoostIcon.dayFormat = format;
        speedBoostIcon.dayFormat = format;
        goldBoostIcon.dayFormat = format;
    }
    // ---- the bonus panel, its icons and their dialogs (MainMenuBonuses.cpp) ----
    // The game manager asks for an icon: the panel shows with it. No medal icon while the gem icon
    // shows.
    void ShowGemBonus();
    void ShowGoldBonus();
    void ShowMedalBonus();
    // An icon's tap: its dialog opens and the icon goes.
    void ClaimGemBonus();
    void ClaimGoldBonus();
    void ClaimMedalBonus();
    // The panel goes with its last icon.
    void HideGemBonus();
    void HideGoldBonus();
    void HideMedalBonus();
    void HideBonusPanel();
    bool IsBonusPanelShown() const { return bonusPanel; }
    bool IsGemBonusShown() const { return gemBonusIcon; }
    bool IsGoldBonusShown() const { return goldBonusIcon; }
    bool IsMedalBonusShown() const { return medalBonusIcon; }
    GemBonusDialog& GemDialog() { return gemBonusDialog; }
    GoldBonusDialog& GoldDialog() { return goldBonusDialog; }
    MedalBonusDialog& MedalDialog() { return medalBonusDialog; }

private:
    void ShowGold();
    void ShowGem();
    void ShowMedal();
    void ShowLevel();
    void ShowMana();
    // Show's share for the bonuses: the game manager's icon requests.
    void FollowBonuses();

    Managers::GameManager& manager;
    Managers::PlayerController& player;
    Tavrel::Engine::DialogService& dialogs;
    Data::SessionData* session = nullptr;
    const Map::Pedestal* deletePedestal = nullptr;
    Tavrel::Engine::SubscriptionSet subscriptions;
    WaveLabel waveLabel;
    bool shown = false;

    CounterPulse goldPulse;
    CounterPulse medalPulse;
    std::string goldText = "0";
    std::string gemText = "0";
    std::string medalText = "0";
    std::string levelText;
    std::string manaText;
    float manaFill = 0.0f;
    bool manaFull = false;
    bool startVisible = false;
    bool startInteractable = false;
    bool resetInteractable = false;
    bool resetMark = false;
    float markTime = 0.0f;

    // ---- the boost indicators ----
    Status::DamageBoostIcon damageBoostIcon{manager};
    Status::SpeedBoostIcon speedBoostIcon{manager};
    Status::GoldBoostIcon goldBoostIcon{manager};
    // The bonus panel and its icons.
    bool bonusPanel = false;
    bool gemBonusIcon = false;
    bool goldBonusIcon = false;
    bool medalBonusIcon = false;
    GemBonusDialog gemBonusDialog{manager, dialogs};
    GoldBonusDialog goldBonusDialog{manager, dialogs};
    MedalBonusDialog medalBonusDialog{manager, player, dialogs};
};

}  // namespace Tavrel::K590::UI::Main
