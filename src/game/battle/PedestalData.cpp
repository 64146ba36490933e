// A pedestal's share of the run written to JSON and read back.
#include "game/battle/PedestalData.h"

namespace Tavrel::K590::Data {

void to_json(Tavrel::Engine::Json& json, const PedestalData& data) {
    json = Tavrel::Engine::Json::object();
    json["index"] = data.Index();
    json["towerId"] = data.TowerId();
}

PedestalData ReadPedestalData(const Tavrel::Engine::JsonReader& reader) {
    reader.ExpectObject();
    return PedestalData(reader.GetInt("index", 0), reader.GetString("towerId", ""));
}

}  // namespace Tavrel::K590::Data
