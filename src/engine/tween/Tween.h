// Tweens: behaviours that change their object over a duration on a clock, with an update and a
// completion callback, a playback rate, and a kill that is safe from inside either callback. A tween
// dies with its object, and a clock stood still (scale 0) pauses it.
#pragma once

#include "engine/scene/Scene.h"
#include "engine/tween/CatmullRomPath.h"

#include <functional>
#include <memory>

namespace Tavrel::Engine {

class Tween : public Behaviour {
public:
    // Plays over `duration` seconds of `clock` (null: the game clock).
    void Play(float duration, Clock* clock = nullptr);
    void Kill();
    bool IsPlaying() const { return playing; }
    // A paused tween keeps its place and goes on when resumed.
    void Pause(bool pause) { paused = pause; }
    bool IsPaused() const { return paused; }

    float Duration() const { return static_cast<float>(duration); }
    float Elapsed() const { return static_cast<float>(elapsed); }
    float Progress() const { return duration > 0.0f ? static_cast<float>(elapsed / duration) : 1.0f; }
    // A multiplier on the clock's time: 2 plays twice as fast.
    float Rate() const { return rate; }
    void SetRate(float value) { rate = value < 0.0f ? 0.0f : value; }

    std::function<void()> onUpdate;
    std::function<void()> onComplete;

protected:
    // Applies the tween at progress 0 to 1.
    virtual void Apply(float progress) = 0;
    void Update() override;

private:
    Clock* clock = nullptr;
    double duration = 0.0;
    // Double, so that thousands of small frame steps add up to the duration.
    double elapsed = 0.0;
    float rate = 1.0f;
    bool playing = false;
    bool paused = false;
};

// Walks its object along a path, turned towards a point a little ahead.
class PathTween final : public Tween {
public:
    void SetPath(std::shared_ptr<const CatmullRomPath> value) { path = std::move(value); }
    const CatmullRomPath* Path() const { return path.get(); }
    // How far ahead the object looks, as a fraction of the path.
    void SetLookAhead(float fraction) { lookAhead = fraction; }
    float DistanceTravelled() const { return path ? Progress() * path->Length() : 0.0f; }

protected:
    void Apply(float progress) override;

private:
    std::shared_ptr<const CatmullRomPath> path;
    float lookAhead = 0.01f;
};

// Scales its object from one scale to another.
class ScaleTween final : public Tween {
public:
    void SetScales(Vector3 fromScale, Vector3 toScale) {
        from = fromScale;
        to = toScale;
    }

protected:
    void Apply(float progress) override { Object().SetScale(Vector3::Lerp(from, to, progress)); }

private:
    Vector3 from{1.0f, 1.0f, 1.0f};
    Vector3 to{1.0f, 1.0f, 1.0f};
};

}  // namespace Tavrel::Engine
