// The system clipboard as the game sees it: plain text in and out. The window hands in the
// platform's; tests and the headless runner keep it in memory.
#pragma once

#include <string>

namespace Tavrel::Engine {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Empty when the clipboard holds no text.
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

class MemoryClipboard final : public Clipboard {
public:
    std::string Text() const override { return text; }
    void SetText(const std::string& value) override { text = value; }

private:
    std::string text;
};

}  // namespace Tavrel::Engine
