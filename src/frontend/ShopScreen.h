// The shop in the window: the shop button in the right column with its mark and its highlight after
// a reset, the shop menu's scrolling rows of offers, and the crate's detail. The menu's panel and
// each cell in view are kept as pictures where the backend keeps textures.
#pragma once

#include "engine/ads/PurchaseService.h"
#include "engine/core/Event.h"
#include "engine/text/StringTable.h"
#include "engine/ui/DialogService.h"
#include "engine/ui/RecyclingList.h"
#include "frontend/CachedPicture.h"
#include "frontend/CellPictures.h"
#include "frontend/PlatformBackend.h"
#include "frontend/ScreenLayout.h"
#include "frontend/Widgets.h"
#include "game/Game.h"
#include "game/ui/setting/SoundManager.h"
#include "game/ui/shop/ShopMenu.h"
#include "game/ui/summon/SummonMenu.h"

#include <imgui.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Tavrel::K590::Frontend {

class ShopScreen {
public:
    // `time` is the frame's real time; `platform` keeps the pictures' textures and may be null.
    ShopScreen(Game& game, Tavrel::Engine::DialogService& dialogs, const Tavrel::Engine::StringTable& strings, Managers::SoundManager& sound,
               const float& time, PlatformBackend* platform);
    ~ShopScreen();
    ShopScreen(const ShopScreen&) = delete;
    ShopScreen& operator=(const ShopScreen&) = delete;

    // Makes the shop's view-model once the summon menu, whose reveal the shop's draws show in, is there.
    void Follow(UI::Summon::SummonMenu* summonMenu);
    // Null before the game's first frame.
    const UI::Shop::ShopMenu* Menu() const { return shopMenu.get(); }
    UI::Shop::ShopMenu* Menu() { return shopMenu.get(); }
    // Opens the shop at its top, as its button does.
    void Open();
    void DrawButton(Widgets& ui, ImDrawList& d, const ScreenLayout& at);
    // Draws the shop view `name` (the menu or the crate's detail) when it is one.
    bool Draw(Widgets& ui, ImDrawList& d, const std::string& name, const ScreenLayout& at);
    // The shop is drawn from its pictures: its panel and each of its cells in view.
    bool Caches(std::string_view dialogName) const;
    // PageDown and PageUp turn the open shop's list by a screenful; true when they did.
    bool Scroll(const std::string& key);
    // How far the list is scrolled, in pixels.
    float ScrollOffset() const { return shopScroll.ScrollOffset(); }
    const CellPictures& Cells() const { return shopCells; }
    // How often the panel was drawn into its texture.
    std::uint64_t PanelRedraws() const { return shopFrame.Redraws(); }

private:
    void DrawShopMenu(Widgets& ui, ImDrawList& d, ImVec2 min, ImVec2 max);
    // What a crate can give, by tier with its chance, and its purchase button.
    void DrawCrateDetail(Widgets& ui, ImDrawList& d, const ScreenLayout& at);
    // A free crate or video waits (looked at once a second).
    bool IsShopMarkShown();

    Game& game;
    Managers::GameManager& manager;
    Tavrel::Engine::DialogService& dialogs;
    const Tavrel::Engine::StringTable& strings;
    Managers::SoundManager& sound;
    const float& time;
    PlatformBackend* platform;
    CachedPicture shopFrame;
    CellPictures shopCells;
    // The desktop has no store for real money.
    Tavrel::Engine::UnavailablePurchaseService purchases;
    std::unique_ptr<UI::Shop::ShopMenu> shopMenu;
    Tavrel::Engine::SubscriptionSet shopEvents;
    Tavrel::Engine::RecyclingList shopScroll;
    bool shopHighlight = false;
    bool shopMark = false;
    float shopMarkCheckedAt = -1.0f;
};

}  // namespace Tavrel::K590::Frontend
