// The settings record: its default text, a round trip, and odd stored values.
#include "game/data/common/SettingData.h"

#include <gtest/gtest.h>

namespace {

using Tavrel::Engine::DumpJson;
using Tavrel::Engine::Json;
using Tavrel::Engine::JsonError;
using Tavrel::Engine::ParseJson;
using Tavrel::K590::Data::Common::SettingData;
using Tavrel::K590::Data::Common::Upgrade;

TEST(SettingData, ANewRecordHasEverythingOnAndStepOne) {
    EXPECT_EQ(DumpJson(Json(SettingData())),
              R"({"isEnableSound":true,"isEnableMusic":true,"isEnableShadow":true,"isEnablePostProcessing":true,)"
              R"("isEnableKeepAwake":true,"isEnableLockFramerate":true,"isEnableHighFramerate":true,"fbConnectedID":"","gpConnectedID":"",)"
              R"("upgrade":0,"upgradeX10":true,"upgradeX100":true,"language":""})");
}

TEST(SettingData, SaveLoadSaveGivesIdenticalText) {
    SettingData data;
    data.SetIsEnableMusic(false);
    data.SetIsEnablePostProcessing(false);
    data.SetUpgrade(Upgrade::x100);
    data.SetLanguage("vi");
    const std::string first = DumpJson(Json(data));
    const auto back = ParseJson(first).get<SettingData>();
    EXPECT_EQ(back, data);
    EXPECT_EQ(DumpJson(Json(back)), first);
}

TEST(SettingData, OddStoredValues) {
    EXPECT_EQ(ParseJson(R"({"isEnableSound":false})").get<SettingData>().IsEnableSound(), false);
    EXPECT_EQ(ParseJson(R"({"isEnableSound":false})").get<SettingData>().IsEnableMusic(), true);
    // An unknown step is no x1 in disguise: the read fails and the record is set aside.
    EXPECT_THROW(ParseJson(R"({"upgrade":7})").get<SettingData>(), JsonError);
    EXPECT_THROW(ParseJson(R"({"upgrade":-1})").get<SettingData>(), JsonError);
    EXPECT_EQ(ParseJson(R"({"upgrade":2})").get<SettingData>().Upgrade(), Upgrade::x100);
    EXPECT_THROW(ParseJson(R"({"isEnableSound":"yes"})").get<SettingData>(), JsonError);
    EXPECT_THROW(ParseJson(R"("settings")").get<SettingData>(), JsonError);
    // A language is a short code of small letters; anything else sets the record aside.
    EXPECT_EQ(ParseJson(R"({"language":"vi"})").get<SettingData>().Language(), "vi");
    EXPECT_EQ(ParseJson(R"({"language":""})").get<SettingData>().Language(), "");
    EXPECT_THROW(ParseJson(R"({"language":"../../etc"})").get<SettingData>(), JsonError);
    EXPECT_THROW(ParseJson(R"({"language":"abcdefghijk"})").get<SettingData>(), JsonError);
    EXPECT_THROW(ParseJson(R"({"language":7})").get<SettingData>(), JsonError);
}

}  // namespace
