#include "game/data/AssetReading.h"

namespace Tavrel::K590::Data {

Tavrel::Engine::Vector3 ReadVector3(const Tavrel::Engine::JsonReader& reader) {
    reader.ExpectObject();
    return {reader["x"].AsFloat(), reader["y"].AsFloat(), reader["z"].AsFloat()};
}

Tavrel::Engine::Vector2 ReadVector2(const Tavrel::Engine::JsonReader& reader) {
    reader.ExpectObject();
    return {reader["x"].AsFloat(), reader["y"].AsFloat()};
}

}  // namespace Tavrel::K590::Data
