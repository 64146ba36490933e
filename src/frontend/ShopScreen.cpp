// The shop in the window: the shop button in the right column with its mark and its highlight after
// a reset, the shop menu's scrolling rows (a title band over up to three offer cells, each with its
// buy button; a bundle with its ribbon and contents), and the crate's detail, drawn from the shop's
// view-models.
#include "frontend/ShopScreen.h"

#include "frontend/BattlefieldRenderer.h"
#include "frontend/Panels.h"
#include "frontend/Theme.h"
#include "game/common/text/NumberText.h"
#include "game/data/tower/TowerRarity.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Tavrel::K590::Frontend {

using UI::Shop::CrateDetailDialog;
using UI::Shop::ShopMenu;

ShopScreen::ShopScreen(Game& game, Tavrel::Engine::DialogService& dialogs, const Tavrel::Engine::StringTable& strings, Managers::SoundManager& sound,
                       const float& time, PlatformBackend* platform)
    : game(game), manager(game.Manager()), dialogs(dialogs), strings(strings), sound(sound), time(time), platform(platform) {}

ShopScreen::~ShopScreen() {
    shopFrame.Release(platform);
    shopCells.Release(platform);
}

void ShopScreen::Follow(UI::Summon::SummonMenu* summonMenu) {
    if (shopMenu || !summonMenu) return;
    shopMenu = std::make_unique<ShopMenu>(ShopMenu::Services{game.Context(), manager, game.Player(), game.Ads(), purchases, dialogs,
                                                             summonMenu->Dialog(), game.Assets().shop, game.Assets().tower.towersDataBank,
                                                             game.Assets().tower.towerRarityColors, strings});
    shopEvents += dialogs.OnHidden.Subscribe([this](const std::string& name) {
        if (name == ShopMenu::MenuName) shopMenu->OnHide();
    });
    // After a reset the shop has new towers to show.
    shopEvents += manager.OnGameReset.Subscribe([this] { shopHighlight = true; });
}

void ShopScreen::Open() {
    if (!shopMenu || !dialogs.Show(ShopMenu::MenuName, {strings.Text("shop.dialogTitle"), "", 0.0f, [this] { shopMenu->OnHide(); }})) return;
    shopScroll.SetScrollOffset(0.0f);
    shopMenu->Show();
    shopHighlight = false;
}

void ShopScreen::DrawButton(Widgets& ui, ImDrawList& d, const ScreenLayout& at) {
    if (!shopMenu) return;
    // Slot 3 of the column of round buttons down the right edge.
    const ImVec2 center(at.right - ui.S(34.0f), at.top + at.barHeight + ui.S(44.0f + 64.0f * 3.0f));
    if (shopHighlight) {
        const float pulse = 0.5f + 0.5f * std::cos(time * 6.2831853f);
        d.AddCircle(center, ui.S(32.0f + 4.0f * pulse), Theme::Fade(Theme::kGold, 0.5f + 0.5f * pulse), 32, ui.S(4.0f));
    }
    if (ui.IconButton(d, "shop", center, 28.0f, "", {IM_COL32(60, 150, 90, 255), IM_COL32(30, 90, 50, 255)})) {
        sound.PlaySound("tap");
        Open();
    }
    // A cart: its basket and two wheels.
    const float s = ui.S(1.0f);
    d.AddQuadFilled(ImVec2(center.x - 13 * s, center.y - 9 * s), ImVec2(center.x + 14 * s, center.y - 9 * s),
                    ImVec2(center.x + 10 * s, center.y + 5 * s), ImVec2(center.x - 9 * s, center.y + 5 * s), Theme::kInk);
    d.AddCircleFilled(ImVec2(center.x - 6 * s, center.y + 11 * s), 3.5f * s, Theme::kInk);
    d.AddCircleFilled(ImVec2(center.x + 7 * s, center.y + 11 * s), 3.5f * s, Theme::kInk);
    if (IsShopMarkShown()) {
        const ImVec2 dot(center.x + ui.S(20.0f), center.y - ui.S(20.0f));
        d.AddCircleFilled(dot, ui.S(9.0f), Theme::kDanger, 20);
        d.AddCircle(dot, ui.S(9.0f), Theme::kInk, 20, ui.S(2.0f));
    }
}

bool ShopScreen::IsShopMarkShown() {
    // Looked at once a second; the countdowns of an open shop follow at the same beat.
    if (time - shopMarkCheckedAt >= 1.0f || shopMarkCheckedAt < 0.0f) {
        shopMarkCheckedAt = time;
        shopMark = shopMenu->HasFreeOffer();
        if (shopMenu->IsShown()) shopMenu->Refresh();
    }
    return shopMark;
}

bool ShopScreen::Scroll(const std::string& key) {
    const auto* top = dialogs.Top();
    if (!shopMenu || top == nullptr || top->name != ShopMenu::MenuName || (key != "PageDown" && key != "PageUp")) return false;
    const float page = shopScroll.ViewportSize() * (key == "PageDown" ? 1.0f : -1.0f);
    shopScroll.SetScrollOffset(shopScroll.ScrollOffset() + page);
    return true;
}

bool ShopScreen::Draw(Widgets& ui, ImDrawList& d, const std::string& name, const ScreenLayout& at) {
    if (shopMenu && name == CrateDetailDialog::DialogName) {
        DrawCrateDetail(ui, d, at);
        return true;
    }
    if (!shopMenu || name != ShopMenu::MenuName) return false;
    const PictureBox area = DialogArea(ui, at);
    DrawShopMenu(ui, d, area.min, area.max);
    return true;
}

bool ShopScreen::Caches(std::string_view dialogName) const {
    return platform != nullptr && shopMenu && dialogName == ShopMenu::MenuName && !shopFrame.Failed() && !shopCells.Failed();
}

void ShopScreen::DrawShopMenu(Widgets& ui, ImDrawList& d, ImVec2 min, ImVec2 max) {
    // Each list cell: the title above it (if any) and one row of offers.
    std::vector<std::pair<std::string, const ShopMenu::Row*>> cells;
    std::string title;
    for (const auto& row : shopMenu->Rows()) {
        if (row.IsTitle()) {
            title = row.title;
            continue;
        }
        cells.emplace_back(title, &row);
        title.clear();
    }
    const float cellHeight = ui.S(236.0f);
    const float listTop = std::round(min.y + ui.S(72.0f));
    const float listBottom = std::round(max.y - ui.S(96.0f));
    shopScroll.SetCellCount(static_cast<int>(cells.size()));
    shopScroll.SetCellSize(cellHeight);
    shopScroll.SetViewportSize(listBottom - listTop);
    // A finger drags the list; a mouse wheel turns it.
    shopScroll.SetScrollOffset(shopScroll.ScrollOffset() + ui.ListScroll(ImVec2(min.x, listTop), ImVec2(max.x, listBottom), cellHeight * 0.5f));
    // On whole pixels, so that the list's picture is copied one to one.
    const float scroll = std::round(shopScroll.ScrollOffset());

    // Cached, the panel goes into one picture and each cell in view into one of its own, drawn at
    // its place in the unscrolled list (its draw data stay the same while it scrolls) and redrawn
    // only when they change; its buttons take their taps where it shows.
    const bool cached = Caches(ShopMenu::MenuName);
    const PictureBox box = PanelBox(ui, min, max);
    const float stripLeft = std::floor(min.x + ui.S(6.0f));
    const float stripRight = std::ceil(max.x - ui.S(6.0f));
    ImDrawList frame(ImGui::GetDrawListSharedData());
    ImDrawList cellLayer(ImGui::GetDrawListSharedData());
    if (cached) {
        BeginPanelPicture(frame, box);
        d.ChannelsSplit(3);
        d.ChannelsSetCurrent(2);
    }
    ImDrawList& f = cached ? frame : d;
    DrawPanel(ui, f, min, max, strings.Text("shop.title"));
    d.PushClipRect(ImVec2(min.x, listTop), ImVec2(max.x, listBottom), true);
    const float width = (max.x - min.x - ui.S(28.0f) - ui.S(16.0f)) / 3.0f;
    bool bought = false;
    for (std::size_t i = 0; i < cells.size() && !bought; ++i) {
        const auto& [heading, row] = cells[i];
        const float liveY = listTop + cellHeight * static_cast<float>(i) - scroll;
        if (liveY + cellHeight <= listTop || liveY >= listBottom) continue;
        const float top = cached ? listTop + cellHeight * static_cast<float>(i) : liveY;
        // How far below where it shows the cell is drawn.
        const float lift = cached ? scroll : 0.0f;
        const ImVec2 boxMin(stripLeft, top);
        const ImVec2 boxMax(stripRight, top + cellHeight);
        if (cached) BeginListPicture(cellLayer, CellPictures::BoxMin(boxMin), CellPictures::BoxMax(boxMax));
        ImDrawList& s = cached ? cellLayer : d;
        if (!heading.empty()) {
            s.AddRectFilled(ImVec2(min.x + ui.S(14.0f), top), ImVec2(max.x - ui.S(14.0f), top + ui.S(32.0f)), Theme::Fade(Theme::kAction, 0.6f),
                            ui.S(8.0f));
            ui.Label(s, heading, ImVec2((min.x + max.x) * 0.5f, top + ui.S(16.0f)), 20.0f, Theme::kInk, true, ImVec2(0.5f, 0.5f));
        }
        const float y = top + ui.S(40.0f);
        for (std::size_t column = 0; column < row->offers.size(); ++column) {
            const std::size_t index = row->offers[column];
            const auto& offer = shopMenu->Offers()[index];
            const ImVec2 cellMin(min.x + ui.S(14.0f) + static_cast<float>(column) * (width + ui.S(8.0f)), y);
            const ImVec2 cellMax(cellMin.x + width, y + cellHeight - ui.S(52.0f));
            s.AddRectFilled(cellMin, cellMax, IM_COL32(24, 30, 48, 255), ui.S(12.0f));
            const float cx = (cellMin.x + cellMax.x) * 0.5f;
            // A ribbon takes the name's top right corner, as wide as its word.
            const float ribbonWidth = offer.ribbon.empty() ? 0.0f : std::max(ui.S(50.0f), ui.TextWidth(offer.ribbon, 14.0f, true) + ui.S(12.0f));
            const float nameWidth = width - ui.S(16.0f) - (offer.ribbon.empty() ? 0.0f : ribbonWidth - ui.S(6.0f));
            const ImVec2 named = ui.Paragraph(s, offer.name, ImVec2(cellMin.x + ui.S(8.0f), cellMin.y + ui.S(8.0f)), nameWidth, 17.0f, Theme::kGold, 2);
            if (offer.kind == ShopMenu::Kind::Bundle) {
                std::string value = offer.value;
                if (!offer.amount.empty()) value += (value.empty() ? "x" : " x") + offer.amount;
                const float footY = cellMax.y - ui.S(66.0f);
                // Every content line shows, from under the name down to the limit and the value (or to the buy button), in the
                // largest print that holds them all; past the smallest, the last ones end in dots.
                const float contentsTop = std::min(cellMin.y + ui.S(58.0f), cellMin.y + ui.S(14.0f) + named.y);
                const float contentsBottom = offer.limit.empty() && value.empty() ? cellMax.y - ui.S(64.0f) : footY - ui.S(17.0f);
                const float textWidth = width - ui.S(16.0f);
                const auto lines = SplitLines(offer.detail);
                const auto height = [&](float size) {
                    float total = 0.0f;
                    for (const auto& line : lines) {
                        std::string broken;
                        for (const auto& part : ui.BreakLines(line, textWidth, size, 8)) broken += (broken.empty() ? "" : "\n") + part;
                        total += ui.TextSize(broken, size).y + ui.S(2.0f);
                    }
                    return total;
                };
                float size = 14.0f;
                while (size > 11.0f && height(size) > contentsBottom - contentsTop) size -= 1.0f;
                const float lineHeight = ui.TextSize("Ag", size).y;
                float lineY = contentsTop;
                for (const auto& line : lines) {
                    const int room = static_cast<int>((contentsBottom - lineY) / lineHeight);
                    if (room <= 0) break;
                    lineY += ui.Paragraph(s, line, ImVec2(cellMin.x + ui.S(8.0f), lineY), textWidth, size, Theme::kInkDim, room).y + ui.S(2.0f);
                }
                // Over the buy button: the limit at the left, the value and the amount at the right.
                if (!offer.limit.empty()) ui.Label(s, offer.limit, ImVec2(cellMin.x + ui.S(8.0f), footY), 12.0f, Theme::kDanger, true, ImVec2(0.0f, 1.0f));
                if (!value.empty()) ui.Label(s, value, ImVec2(cellMax.x - ui.S(8.0f), footY), 14.0f, Theme::kGold, true, ImVec2(1.0f, 1.0f));
                if (!offer.ribbon.empty()) {
                    // The ribbon over the cell's top right corner.
                    const ImVec2 ribbonMin(cellMax.x + ui.S(2.0f) - ribbonWidth, cellMin.y + ui.S(6.0f));
                    s.AddRectFilled(ribbonMin, ImVec2(cellMax.x + ui.S(2.0f), ribbonMin.y + ui.S(22.0f)), Theme::kDanger, ui.S(6.0f));
                    ui.Label(s, offer.ribbon, ImVec2(ribbonMin.x + ribbonWidth * 0.5f, ribbonMin.y + ui.S(11.0f)), 14.0f, Theme::kInk, true,
                             ImVec2(0.5f, 0.5f));
                }
            } else {
                // A tower offer keeps the right of the cell for the kind's picture.
                const float detailWidth = width - ui.S(offer.tower != nullptr ? 76.0f : 16.0f);
                ui.Paragraph(s, offer.detail, ImVec2(cellMin.x + ui.S(8.0f), cellMin.y + ui.S(58.0f)), detailWidth, 14.0f, Theme::kInkDim, 3);
            }
            if (offer.tower != nullptr) {
                // The kind on sale, still, beside its points and over its price.
                const ImVec2 at(cellMax.x - ui.S(36.0f), cellMin.y + ui.S(82.0f));
                const int rarity = static_cast<int>(offer.tower->Rarity());
                s.AddCircleFilled(at, ui.S(27.0f), IM_COL32(14, 18, 30, 255), 28);
                s.AddCircle(at, ui.S(27.0f), Theme::Fade(Theme::RarityColor(rarity), 0.7f), 28, ui.S(1.5f));
                BattlefieldRenderer::DrawTowerModel(s, at, ui.S(17.0f), offer.tower->Look(), rarity, -0.7f);
            }
            if (offer.kind == ShopMenu::Kind::Lock) {
                ui.Label(s, strings.Text("armory.locked"), ImVec2(cx, cellMax.y - ui.S(34.0f)), 18.0f, Theme::kInkDim, true, ImVec2(0.5f, 0.5f));
                continue;
            }
            const ImVec2 buyMin(cellMin.x + ui.S(6.0f), cellMax.y - ui.S(62.0f));
            const ImVec2 buyMax(cellMax.x - ui.S(6.0f), cellMax.y - ui.S(6.0f));
            // Only a button wholly inside the list takes taps, as in the armory; one cut off only shows.
            const ImVec2 tapMin(buyMin.x, buyMin.y - lift);
            const ImVec2 tapMax(buyMax.x, buyMax.y - lift);
            bool held = false;
            const bool tapped = tapMin.y >= listTop && tapMax.y <= listBottom &&
                                ui.Press("shop-buy-" + std::to_string(index), tapMin, tapMax, offer.canBuy, held);
            ui.DrawButton(s, buyMin, buyMax, offer.displayPrice,
                          offer.canBuy ? ButtonColors{Theme::kGo, Theme::kGoDark} : ButtonColors{Theme::kDisabled, Theme::kDisabledDark}, offer.canBuy,
                          17.0f, held);
            if (tapped) {
                // A crate first shows what it may give; its detail buys it.
                if (offer.kind == ShopMenu::Kind::Crate) {
                    sound.PlaySound("tap");
                    shopMenu->ShowCrateDetail(index);
                } else {
                    sound.PlaySound("coin");
                    std::string why;
                    shopMenu->Buy(index, why);
                }
                // The offers changed under the cell: it shows again from the next frame.
                bought = true;
                break;
            }
        }
        if (cached && !bought) {
            d.ChannelsSetCurrent(1);
            shopCells.Show(*platform, i, cellLayer, boxMin, boxMax, Theme::kVeil, lift, listTop, listBottom, d);
            d.ChannelsSetCurrent(2);
        }
    }
    d.PopClipRect();
    if (!bought) {
        if (!shopMenu->PurchaseMessage().empty()) {
            ui.Label(f, shopMenu->PurchaseMessage(), ImVec2((min.x + max.x) * 0.5f, listBottom + ui.S(4.0f)), 15.0f, Theme::kDanger, false,
                     ImVec2(0.5f, 0.0f));
        }
        const ImVec2 closeMin((min.x + max.x) * 0.5f - ui.S(110.0f), max.y - ui.S(76.0f));
        if (ui.Button(f, "shop-close", closeMin, ImVec2(closeMin.x + ui.S(220.0f), closeMin.y + ui.S(62.0f)), strings.Text("button.close"),
                      {Theme::kAction, Theme::kActionDark})) {
            sound.PlaySound("tap");
            dialogs.Hide(ShopMenu::MenuName);
        }
    }
    if (!cached) return;
    d.ChannelsSetCurrent(0);
    ShowPanelPicture(*platform, shopFrame, ui, d, frame, box, min, max);
    d.ChannelsMerge();
}

void ShopScreen::DrawCrateDetail(Widgets& ui, ImDrawList& d, const ScreenLayout& at) {
    auto& detail = shopMenu->CrateDetail();
    if (!detail.IsShown()) return;
    const float panelWidth = std::min(at.width - ui.S(40.0f), ui.S(460.0f));
    const float panelHeight = ui.S(250.0f) + ui.S(44.0f) * static_cast<float>(detail.Rates().size());
    const ImVec2 min(at.centerX - panelWidth * 0.5f, (at.top + at.bottom) * 0.5f - panelHeight * 0.5f);
    const ImVec2 max(min.x + panelWidth, min.y + panelHeight);
    DrawPanel(ui, d, min, max, detail.NameText());
    if (ui.IconButton(d, "crate-close", ImVec2(max.x - ui.S(32.0f), min.y + ui.S(32.0f)), 20.0f, "cross", {Theme::kDanger, IM_COL32(150, 30, 30, 255)})) {
        sound.PlaySound("tap");
        detail.Close();
        return;
    }
    // What every draw adds, then the chance of each tier.
    float y = min.y + ui.S(92.0f);
    ui.Label(d, detail.MedalText(), ImVec2(min.x + ui.S(30.0f), y), 20.0f, Theme::kInk, true, ImVec2(0.0f, 0.5f));
    ui.Label(d, detail.PieceText(), ImVec2(max.x - ui.S(30.0f), y), 20.0f, Theme::kInk, true, ImVec2(1.0f, 0.5f));
    y += ui.S(40.0f);
    for (const auto& rate : detail.Rates()) {
        const ImU32 color = Theme::RarityColor(static_cast<int>(rate.rarity));
        d.AddRectFilled(ImVec2(min.x + ui.S(20.0f), y - ui.S(18.0f)), ImVec2(max.x - ui.S(20.0f), y + ui.S(18.0f)), Theme::Fade(color, 0.18f), ui.S(8.0f));
        ui.Label(d, Tavrel::Common::Text::FormatGeneral(rate.percentage) + "%", ImVec2(min.x + ui.S(34.0f), y), 24.0f, Theme::kInk, true, ImVec2(0.0f, 0.5f));
        ui.Label(d, strings.Text("rarity." + Data::Tower::TowerRarityName(rate.rarity)), ImVec2(max.x - ui.S(34.0f), y), 20.0f, color, true, ImVec2(1.0f, 0.5f));
        y += ui.S(44.0f);
    }
    const ImVec2 buyMin(at.centerX - ui.S(120.0f), max.y - ui.S(90.0f));
    const bool enabled = detail.IsPurchaseEnabled();
    if (ui.Button(d, "crate-buy", buyMin, ImVec2(buyMin.x + ui.S(240.0f), buyMin.y + ui.S(64.0f)), detail.PriceText(),
                  enabled ? ButtonColors{Theme::kGo, Theme::kGoDark} : ButtonColors{Theme::kDisabled, Theme::kDisabledDark}, enabled, 22.0f)) {
        sound.PlaySound("coin");
        detail.BuyCrate();
    }
}

}  // namespace Tavrel::K590::Frontend
