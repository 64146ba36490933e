// The save folder's text files on disk (created exclusively, so a kept file is never overwritten)
// and in memory.
#include "engine/store/SaveFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace Tavrel::Engine {

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// `mode` "w" replaces, "wx" fails on an existing file (errno EEXIST).
bool WriteFile(const std::string& path, const char* mode, const std::string& text) {
    // The holder closes the file on an early exit and does nothing for a null pointer.
    File file(std::fopen(path.c_str(), mode), &std::fclose);
    if (!file) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file.get()) == text.size();
    // Closing writes out the buffer, so a full disk may show only here. It comes before the test
    // of the written size, so that it also runs after a short write, and release keeps the holder
    // from closing twice.
    return std::fclose(file.release()) == 0 && written;
}

// The first name carries no number: "save" and ".txt" give "save.txt", then "save-2.txt".
std::string Numbered(const std::string& stem, const std::string& extension, int number) {
    return number == 1 ? stem + extension : stem + "-" + std::to_string(number) + extension;
}

}  // namespace

void FolderSaveFiles::Write(const std::string& name, const std::string& text) {
    if (!WriteFile(Where(name), "wb", text)) throw StoreError("cannot write " + Where(name) + ": " + std::strerror(errno));
}

std::string FolderSaveFiles::WriteNew(const std::string& stem, const std::string& extension, const std::string& text) {
    // Creating the file exclusively both tests and takes the name, leaving no gap between the two.
    for (int number = 1;; ++number) {
        const std::string name = Numbered(stem, extension, number);
        // Clears the EEXIST of the round before, which could otherwise make a failed write look
        // like a taken name.
        errno = 0;
        if (WriteFile(Where(name), "wbx", text)) return name;
        if (errno != EEXIST) throw StoreError("cannot write " + Where(name) + ": " + std::strerror(errno));
    }
}

std::string FolderSaveFiles::Read(const std::string& name, std::size_t limit) const {
    File file(std::fopen(Where(name).c_str(), "rb"), &std::fclose);
    if (!file) throw StoreError("cannot read " + Where(name) + ": " + std::strerror(errno));
    std::string text;
    char buffer[65536];
    // Stops soon after the limit is passed, so a huge file is not read whole. With a limit of
    // 100000, two full chunks make 131072 bytes, cut to 100001 below.
    while (text.size() <= limit) {
        const std::size_t read = std::fread(buffer, 1, sizeof buffer, file.get());
        if (read == 0) break;
        text.append(buffer, read);
    }
    // A read of nothing means the end or an error; only this tells them apart.
    if (std::ferror(file.get())) throw StoreError("cannot read " + Where(name));
    if (text.size() > limit + 1) text.resize(limit + 1);
    return text;
}

std::string MemorySaveFiles::WriteNew(const std::string& stem, const std::string& extension, const std::string& text) {
    for (int number = 1;; ++number) {
        const std::string name = Numbered(stem, extension, number);
        // emplace leaves an existing entry untouched and reports it, as exclusive creation does on
        // disk.
        if (files.emplace(name, text).second) return name;
    }
}

std::string MemorySaveFiles::Read(const std::string& name, std::size_t limit) const {
    const auto found = files.find(name);
    if (found == files.end()) throw StoreError("cannot read " + name + ": there is no such file");
    return found->second.substr(0, limit + 1);
}

}  // namespace Tavrel::Engine
