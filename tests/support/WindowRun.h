// Running the window game headless from a test: its exit code and what it printed, reading the JSON
// files it leaves (its --state, a store's record) with a Big as a plain number, and a test's own folder.
#pragma once

#include "engine/json/Json.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <sys/wait.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace K590Test {

struct GameRun {
    int exitCode;
    std::string output;
};

// k590 with `arguments` on SDL's dummy video driver and `audioDriver`, standard error with the output.
// The tutorial's hints are left out unless `hints`: most tests play a new player's save freely.
inline GameRun RunGame(const std::string& arguments, bool hints = false, const std::string& audioDriver = "dummy") {
    const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=" + audioDriver + " " + std::string(K590_GAME_PATH) +
                                (hints ? " " : " --no-hints ") + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    std::array<char, 4096> buffer;
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) output += buffer.data();
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

inline Tavrel::Engine::Json ReadJsonFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return Tavrel::Engine::ParseJson(text.str());
}

inline float BigValue(const Tavrel::Engine::Json& big) {
    return big["numeral"].get<float>() * std::pow(1000.0f, big["notation"].get<float>());
}

// A window test's own folder under /tmp (its save, scripts and states), removed afterwards.
class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/k590-window-XXXXXX";
        folder = mkdtemp(name);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    // Writes `text` to `file` in the folder; its path.
    std::string Write(const std::string& file, const std::string& text) const {
        const std::string path = folder + "/" + file;
        std::ofstream(path) << text;
        return path;
    }
    std::string folder;
};

}  // namespace K590Test
