// A rewarded-video service that answers each video with how it closed: watched to the end, skipped,
// or failed. It is initialised with the game's identity and becomes ready some time later.
#pragma once

#include <functional>
#include <string>

namespace Tavrel::Engine {

enum class ShowResult { Failed, Skipped, Finished };

// "Failed", "Skipped", "Finished", or the number of a value outside the three.
std::string ShowResultName(ShowResult result);

class RewardedVideoService {
public:
    virtual ~RewardedVideoService() = default;

    virtual bool IsSupported() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool IsReady() const = 0;
    // Plays a video; `onResult` is called once, on the main thread, when it closes.
    virtual void Show(std::function<void(ShowResult)> onResult) = 0;
};

}  // namespace Tavrel::Engine
