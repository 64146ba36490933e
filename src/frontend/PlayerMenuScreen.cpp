// The player menu in the window: the round button that opens it, the menu's panel and tabs, and the
// player tab's cells (statistics, the three slots with their unlock and reroll buttons, every skill,
// the tooltip); the armory and encyclopedia tabs are CollectionTabs'.
#include "frontend/PlayerMenuScreen.h"

#include "frontend/Panels.h"
#include "frontend/SkillIcons.h"
#include "frontend/Theme.h"

#include <sstream>

namespace Tavrel::K590::Frontend {

// Draws the player menu from its view-model anew each frame and hands clicks straight back to it
// while drawing. Before Make has run, DrawButton and Draw do nothing. After that DrawButton opens
// the menu, and Draw takes a dialog's name, offers it to the collection tabs first and then draws
// the menu itself. DrawPlayerMenu chooses between direct drawing and the kept picture; both ways
// run DrawPlayerMenuParts, which takes one list for still parts and one for live ones. The player
// tab's cells add their texts to shownPlayerMenuCells, which keeps them until ClearShownCells is
// called.
PlayerMenuScreen::PlayerMenuScreen(Game& game, Tavrel::Engine::DialogService& dialogs, const Tavrel::Engine::StringTable& strings,
                                   Managers::SoundManager& sound, const float& time, PlatformBackend* platform)
    : game(game), manager(game.Manager()), dialogs(dialogs), strings(strings), sound(sound), platform(platform),
      collection(strings, sound, time, platform, shownPlayerMenuCells) {}

// The platform may be null; when it is not, it must still be alive here, so the screen has to go
// before the backend does.
PlayerMenuScreen::~PlayerMenuScreen() { menuFrame.Release(platform); }

// A second call replaces the view-model, so a pointer taken from Menu() before it must not be used
// afterwards.
void PlayerMenuScreen::Make() {
    playerMenu = std::make_unique<UI::Player::PlayerMenu>(
        manager, game.Player(), dialogs, game.Strings(),
        UI::Player::PlayerMenu::EnemyCatalogue{&game.MapController().EnemyKinds(), &game.MapController().WaveTables()});
}

// Only the top dialog counts. With another dialog open over the menu the answer is false, as it is
// with no dialog at all.
bool PlayerMenuScreen::CoversBattlefield() const {
    const auto* top = dialogs.Top();
    return playerMenu && top != nullptr &&
           (top->name == UI::Player::PlayerMenu::DialogName || top->name == UI::Player::Armory::ArmoryDetailDialog::DialogName ||
            top->name == UI::Player::EnemyInfo::EnemyDetailDialog::DialogName);
}

// The result tells whether the name was handled here, so on false the caller can try it elsewhere.
bool PlayerMenuScreen::Draw(Widgets& ui, ImDrawList& d, const std::string& name, const ScreenLayout& at) {
    if (!playerMenu) return false;
    if (collection.DrawCollectionViews(ui, d, *playerMenu, name, at)) return true;
    if (name != UI::Player::PlayerMenu::DialogName) return false;
    DrawPlayerMenu(ui, d, at);
    return true;
}

void PlayerMenuScreen::DrawButton(Widgets& ui, ImDrawList& d, const ScreenLayout& at) {
    if (!playerMenu) return;
    const ImVec2 center(at.right - ui.S(34.0f), at.top + at.barHeight + ui.S(44.0f));
    if (ui.IconButton(d, "player-menu", center, 27.0f, "", {Theme::kAction, Theme::kActionDark})) {
        sound.PlaySound("tap");
        playerMenu->Open();
    }
    // A figure: head and shoulders.
    d.AddCircleFilled(ImVec2(center.x, center.y - ui.S(7.0f)), ui.S(7.0f), Theme::kInk);
    // As y grows downwards, the angles from pi to 2 pi pass over the top of the circle and the
    // filled arc is a dome, flat side down. Its top is at center.y + 12 - 12, just where the
    // head's circle ends (center.y - 7 + 7), so the two shapes touch.
    d.PathArcTo(ImVec2(center.x, center.y + ui.S(12.0f)), ui.S(12.0f), 3.14159f, 6.28318f);
    d.PathFillConvex(Theme::kInk);
}

// The player tab is drawn directly every time. Once either picture has failed, the other two tabs
// are as well, which is why this is asked again each frame.
bool PlayerMenuScreen::CachesPlayerMenu(std::string_view dialogName) const {
    return platform != nullptr && playerMenu && dialogName == UI::Player::PlayerMenu::DialogName &&
           playerMenu->ActiveTab() != UI::Player::PlayerMenuTab::PlayerInfo && !menuFrame.Failed() && !collection.Cells().Failed();
}

void PlayerMenuScreen::DrawPlayerMenu(Widgets& ui, ImDrawList& d, const ScreenLayout& at) {
    const PictureBox area = PlayerMenuArea(ui, at);
    const ImVec2 min = area.min;
    const ImVec2 max = area.max;
    // The armory and encyclopedia: the panel, tabs and title as one picture, the list's cells as
    // another, the turning models and the buttons live over them.
    if (!CachesPlayerMenu(UI::Player::PlayerMenu::DialogName)) {
        // With the same list given for both parts, the order of the calls alone decides what lies
        // on top.
        DrawPlayerMenuParts(ui, d, d, min, max, false);
        return;
    }
    const PictureBox box = PanelBox(ui, min, max);
    // This list lives only for this call, so its shapes must be put to use by ShowPanelPicture
    // before the method returns.
    ImDrawList frame(ImGui::GetDrawListSharedData());
    BeginPanelPicture(frame, box);
    // One pass fills both `frame` and `d`, so the live parts are ready before the panel's picture,
    // yet must lie over it. They go to channel 2 and the picture to channel 0, and the merge puts
    // the lower channel first. ImDrawList does not nest splits: code that draws into `d` before
    // the merge must not split it again.
    d.ChannelsSplit(3);
    d.ChannelsSetCurrent(2);
    DrawPlayerMenuParts(ui, frame, d, min, max, true);
    d.ChannelsSetCurrent(0);
    ShowPanelPicture(*platform, menuFrame, ui, d, frame, box, min, max);
    d.ChannelsMerge();
}

void PlayerMenuScreen::DrawPlayerMenuParts(Widgets& ui, ImDrawList& f, ImDrawList& d, ImVec2 min, ImVec2 max, bool cached) {
    auto& menu = *playerMenu;
    DrawPanel(ui, f, min, max, menu.Title());
    // A close ends the method before the tabs and cells. When the panel is kept as a picture,
    // DrawPlayerMenu still goes on to show it and merge the channels.
    if (ui.IconButton(f, "close", ImVec2(max.x - ui.S(32.0f), min.y + ui.S(32.0f)), 20.0f, "cross", {Theme::kDanger, IM_COL32(150, 30, 30, 255)})) {
        menu.Close();
        return;
    }
    // The three tabs.
    struct Tab {
        const char* id;
        std::string_view label;
        UI::Player::PlayerMenuTab tab;
    };
    const Tab tabs[] = {{"tab-player", strings.Text("player.tabPlayer"), UI::Player::PlayerMenuTab::PlayerInfo},
                        {"tab-armory", strings.Text("player.tabArmory"), UI::Player::PlayerMenuTab::Armory},
                        {"tab-enemies", strings.Text("player.tabEnemies"), UI::Player::PlayerMenuTab::EnemyInfo}};
    // The 32 are margins of 16 on both sides, and each button gives up 3 at either end. In a panel
    // 500 wide at scale 1 a third is 156 and a button 150: the first runs from 19 to 169, the
    // second starts at 175.
    const float tabWidth = (max.x - min.x - ui.S(32.0f)) / 3.0f;
    for (int i = 0; i < 3; ++i) {
        const ImVec2 tabMin(min.x + ui.S(16.0f) + tabWidth * static_cast<float>(i) + ui.S(3.0f), min.y + ui.S(74.0f));
        const ImVec2 tabMax(tabMin.x + tabWidth - ui.S(6.0f), tabMin.y + ui.S(46.0f));
        const bool on = menu.ActiveTab() == tabs[i].tab;
        if (ui.Button(f, tabs[i].id, tabMin, tabMax, tabs[i].label, on ? ButtonColors{Theme::kGold, Theme::kGoldDark}
                                                                     : ButtonColors{Theme::kAction, Theme::kActionDark}, true, 18.0f)) {
            menu.ActiveToggle(tabs[i].tab);
        }
    }
    const float left = min.x + ui.S(18.0f);
    const float right = max.x - ui.S(18.0f);
    // From here `y` is the top of the next cell; each cell drawn below moves it past its own
    // height. The tabs end at 74 + 46 = 120, which leaves a gap of 14.
    float y = min.y + ui.S(134.0f);
    // The active tab is asked for again after the buttons, so a change made by a click already
    // counts in this frame, while `cached` still holds the choice made before it.
    if (menu.ActiveTab() != UI::Player::PlayerMenuTab::PlayerInfo) {
        collection.DrawCollection(ui, f, d, menu, left, right, y, max.y - ui.S(14.0f), cached);
        return;
    }
    for (std::int32_t index = 0; index < menu.NumberOfCells(); ++index) {
        switch (menu.CellAt(index)) {
            case UI::Player::PlayerMenu::Cell::Statistics: {
                const auto lines = SplitLines(menu.Statistics().Text());
                ui.Panel(d, ImVec2(left, y), ImVec2(right, y + ui.S(12.0f + 19.0f * static_cast<float>((lines.size() + 1) / 2))),
                         IM_COL32(34, 42, 64, 255), Theme::kPanelEdge, 12.0f);
                // Two columns of four.
                for (std::size_t line = 0; line < lines.size(); ++line) {
                    const float column = line < (lines.size() + 1) / 2 ? 0.0f : 1.0f;
                    const float row = static_cast<float>(line % ((lines.size() + 1) / 2));
                    ui.Label(d, lines[line], ImVec2(left + ui.S(12.0f) + column * (right - left) * 0.5f, y + ui.S(16.0f + 19.0f * row)), 14.0f,
                             Theme::kInk, false, ImVec2(0.0f, 0.5f));
                }
                shownPlayerMenuCells.push_back(menu.Statistics().Text());
                y += ui.S(12.0f + 19.0f * static_cast<float>((lines.size() + 1) / 2)) + ui.S(10.0f);
                break;
            }
            case UI::Player::PlayerMenu::Cell::SkillSlot: {
                // This counts on exactly one cell standing before the slots and on the slots
                // following without a break: cell 1 is slot 0, cell 3 is slot 2.
                auto& slot = menu.SlotItem(index - 1);
                const float height = ui.S(104.0f);
                ui.Panel(d, ImVec2(left, y), ImVec2(right, y + height), IM_COL32(34, 42, 64, 255), Theme::kPanelEdge, 12.0f);
                const ImVec2 iconCenter(left + ui.S(44.0f), y + height * 0.5f);
                std::string shown;
                if (slot.IsLocked()) {
                    DrawLock(d, iconCenter, ui.S(36.0f));
                    ui.Label(d, strings.Text("player.unlockHint"), ImVec2(left + ui.S(86.0f), y + height * 0.5f), 16.0f, Theme::kInkDim, false,
                             ImVec2(0.0f, 0.5f));
                    shown = "locked";
                } else {
                    DrawSkillIcon(d, ui, slot.Icon(), slot.Name(), iconCenter, ui.S(30.0f), false);
                    ui.Label(d, slot.Name(), ImVec2(left + ui.S(86.0f), y + ui.S(18.0f)), 19.0f, Theme::kInk, true, ImVec2(0.0f, 0.5f));
                    // The 220 are 86 up to the text, 126 for the button with its margin, and 8
                    // between them. Change them together, or the text runs under the button.
                    ui.Paragraph(d, slot.Description(), ImVec2(left + ui.S(86.0f), y + ui.S(32.0f)), right - left - ui.S(220.0f), 13.0f,
                                 Theme::kInkDim, 3);
                    ui.Label(d, "<sprite name=mana> " + slot.ManaCostText() + "   " + slot.CooldownText() + " s",
                             ImVec2(left + ui.S(86.0f), y + height - ui.S(14.0f)), 13.0f, Theme::kInk, false, ImVec2(0.0f, 0.5f));
                    shown = slot.Name();
                }
                // The slot's index keeps the ids of the buttons apart, and the prefix gives a slot
                // a new id once it is unlocked.
                const std::string id = (slot.IsLocked() ? "unlock-slot-" : "reroll-slot-") + std::to_string(slot.SlotIndex());
                const ImVec2 buttonMin(right - ui.S(126.0f), y + ui.S(18.0f));
                const ImVec2 buttonMax(right - ui.S(12.0f), y + height - ui.S(18.0f));
                const bool usable = slot.IsButtonUsable();
                if (ui.Button(d, id, buttonMin, buttonMax, "", {Theme::kGo, Theme::kGoDark}, usable, 16.0f)) {
                    // The click takes effect here, before the label and price below are read, so
                    // they show the slot as it is afterwards; `usable` was read before it.
                    sound.PlaySound(slot.OnButtonClick() ? "start" : "tap");
                }
                const ImVec2 mid((buttonMin.x + buttonMax.x) * 0.5f, (buttonMin.y + buttonMax.y) * 0.5f);
                ui.Label(d, slot.ButtonLabel(), ImVec2(mid.x, mid.y - ui.S(10.0f)), 16.0f, Theme::kInk, true, ImVec2(0.5f, 0.5f));
                ui.Label(d, slot.PriceText(), ImVec2(mid.x, mid.y + ui.S(12.0f)), 15.0f, usable ? Theme::kInk : Theme::kShortfall, true,
                         ImVec2(0.5f, 0.5f));
                shownPlayerMenuCells.push_back(shown);
                y += height + ui.S(8.0f);
                break;
            }
            case UI::Player::PlayerMenu::Cell::SkillList: {
                const auto icons = menu.SkillList();
                const int perRow = 6;
                const float step = (right - left) / static_cast<float>(perRow);
                // Rounded up: 13 icons give (13 + 5) / 6 = 3 rows, and none give 0.
                const int rows = (static_cast<int>(icons.size()) + perRow - 1) / perRow;
                ui.Panel(d, ImVec2(left, y), ImVec2(right, y + step * static_cast<float>(rows) + ui.S(8.0f)), IM_COL32(34, 42, 64, 255),
                         Theme::kPanelEdge, 12.0f);
                for (std::size_t i = 0; i < icons.size(); ++i) {
                    // The half steps put the icon in the middle of its square cell: icon 8 is in
                    // column 2, row 1, so its center is 2.5 steps from the left and 1.5 steps
                    // down, plus the margin of 4.
                    const ImVec2 center(left + step * (static_cast<float>(i % perRow) + 0.5f),
                                        y + ui.S(4.0f) + step * (static_cast<float>(i / perRow) + 0.5f));
                    DrawSkillIcon(d, ui, icons[i].baseSkill->Icon(), icons[i].baseSkill->Name(), center, step * 0.36f, !icons[i].owned);
                    // At 0.4 of a step to each side, neighbouring tap areas stay 0.2 of a step
                    // apart and no tap can hit two icons.
                    const float r = step * 0.4f;
                    // Tapping an icon shows its tooltip, tapping it again hides it.
                    if (ui.Area("skill-info-" + icons[i].baseSkill->Id(), ImVec2(center.x - r, center.y - r), ImVec2(center.x + r, center.y + r))) {
                        // The tooltip is matched by name while the tap areas go by Id(), so the
                        // toggle relies on skills having different names.
                        if (menu.Tooltip().IsShown() && menu.Tooltip().Name() == icons[i].baseSkill->Name()) {
                            menu.HideTooltip();
                        } else {
                            menu.ShowTooltip(*icons[i].baseSkill);
                        }
                    }
                }
                shownPlayerMenuCells.push_back(std::to_string(icons.size()) + " skills");
                // This ends exactly at the list's lower edge with no gap after it; the tooltip
                // adds its own 8.
                y += step * static_cast<float>(rows) + ui.S(8.0f);
                break;
            }
            default: break;
        }
    }
    const auto& tip = menu.Tooltip();
    if (tip.IsShown() && menu.ActiveTab() == UI::Player::PlayerMenuTab::PlayerInfo) {
        const ImVec2 tipMin(left + ui.S(20.0f), y + ui.S(8.0f));
        // The tooltip is 120 high unless the panel ends sooner. At scale 1, with `y` at 800 and
        // the panel's bottom at 900, it starts at 808 and is cut from 928 to 888. The cost line is
        // placed from this lower edge and moves up with it.
        const ImVec2 tipMax(right - ui.S(20.0f), std::min(max.y - ui.S(12.0f), tipMin.y + ui.S(120.0f)));
        ui.Panel(d, tipMin, tipMax, IM_COL32(12, 16, 28, 245), Theme::kGold, 12.0f);
        DrawSkillIcon(d, ui, tip.Icon(), tip.Name(), ImVec2(tipMin.x + ui.S(36.0f), tipMin.y + ui.S(36.0f)), ui.S(24.0f), false);
        ui.Label(d, tip.Name(), ImVec2(tipMin.x + ui.S(72.0f), tipMin.y + ui.S(20.0f)), 18.0f, Theme::kGold, true, ImVec2(0.0f, 0.5f));
        ui.Paragraph(d, tip.Description(), ImVec2(tipMin.x + ui.S(72.0f), tipMin.y + ui.S(34.0f)), tipMax.x - tipMin.x - ui.S(84.0f), 13.0f,
                     Theme::kInk, 3);
        ui.Label(d, "<sprite name=mana> " + tip.CostText() + "   " + strings.Format("player.cooldown", {tip.CooldownText()}),
                 ImVec2(tipMin.x + ui.S(72.0f), tipMax.y - ui.S(14.0f)), 13.0f, Theme::kInkDim, false, ImVec2(0.0f, 0.5f));
    }
}

}  // namespace Tavrel::K590::Frontend
