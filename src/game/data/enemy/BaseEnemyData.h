// BaseEnemyData: the authored record of one enemy kind — its name (also the key of its pool), text
// for the encyclopedia, base speed and hit points, whether it flies, its scales, the template the
// front end draws it with and the colour scheme of its model.
#pragma once

#include "engine/math/Vector3.h"
#include "game/common/numerics/Big.h"
#include "game/data/KindLooks.h"

#include <string>

namespace Tavrel::K590::Data::Enemy {

class BaseEnemyData {
public:
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Description() const { return description; }
    void SetDescription(std::string value) { description = std::move(value); }
    // Base speed; the enemy walks its path at a playback rate of speed ÷ 8.
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    // Base hit points, scaled per wave by the wave configuration.
    const Tavrel::Common::Numerics::Big& HitPoints() const { return hp; }
    void SetHitPoints(const Tavrel::Common::Numerics::Big& value) { hp = value; }
    bool IsFlying() const { return isFlying; }
    void SetIsFlying(bool value) { isFlying = value; }
    Tavrel::Engine::Vector3 MapScale() const { return mapScale; }
    void SetMapScale(Tavrel::Engine::Vector3 value) { mapScale = value; }
    Tavrel::Engine::Vector3 UIScale() const { return uiScale; }
    void SetUIScale(Tavrel::Engine::Vector3 value) { uiScale = value; }
    Tavrel::Engine::Vector3 UIOffset() const { return uiOffset; }
    void SetUIOffset(Tavrel::Engine::Vector3 value) { uiOffset = value; }
    // The name of the enemy object's template: the model the front end draws for this kind.
    const std::string& Controller() const { return controller; }
    void SetController(std::string value) { controller = std::move(value); }
    // The name of the gradient colour scheme of the kind's model.
    const std::string& ColorScheme() const { return colorScheme; }
    void SetColorScheme(std::string value) { colorScheme = std::move(value); }
    // How the front end draws the kind.
    const EnemyLook& Look() const { return look; }
    void SetLook(const EnemyLook& value) { look = value; }

    // The x component of the scale; writing sets all three components.
    float MapScaleValue() const { return mapScale.x; }
    void SetMapScaleValue(float value) { mapScale = {value, value, value}; }
    float UIScaleValue() const { return uiScale.x; }
    void SetUIScaleValue(float value) { uiScale = {value, value, value}; }

private:
    std::string name = "TODO: add enemy's name";
    std::string description = "TODO: add enemy's description";
    float speed = 50.0f;
    Tavrel::Common::Numerics::Big hp = Tavrel::Common::Numerics::Big::One;
    bool isFlying = false;
    Tavrel::Engine::Vector3 mapScale{1.0f, 1.0f, 1.0f};
    Tavrel::Engine::Vector3 uiScale{1.0f, 1.0f, 1.0f};
    Tavrel::Engine::Vector3 uiOffset{1.0f, 1.0f, 1.0f};
    std::string controller;
    std::string colorScheme;
    EnemyLook look;
};

}  // namespace Tavrel::K590::Data::Enemy
