// The game's shipped data, loaded once for the whole test program; a problem in it fails loudly.
#pragma once

#include "game/GameAssets.h"

#include <stdexcept>

namespace K590Test {

inline const Tavrel::K590::GameAssets& ShippedAssets() {
    static const Tavrel::K590::GameAssets assets = [] {
        const Tavrel::Engine::DirectoryAssetSource source(Tavrel::K590::DefaultAssetsFolder());
        Tavrel::K590::Data::AssetReport report;
        auto loaded = Tavrel::K590::LoadGameAssets(source, report);
        if (!report.Ok()) throw std::runtime_error("the shipped data is broken:\n" + report.ToString());
        return loaded;
    }();
    return assets;
}

}  // namespace K590Test
