// The kill tests' child process: a forked body reports lines over a pipe, the parent reads them until
// it has what it waits for, kills the child with SIGKILL and reaps it, and hands back what was read and
// how the child ended; the test then looks at what the child left on disk.
#pragma once

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace K590Test {

// The child's end of the pipe: each line goes over in one write, its newline added.
class Report {
public:
    // How the child ends when it ends on its own, so the parent can tell what went wrong.
    static constexpr int kBodyReturned = 0;
    static constexpr int kBodyThrew = 2;
    static constexpr int kReportLost = 3;

    explicit Report(int pipeEnd) : pipeEnd(pipeEnd) {}

    void operator()(const std::string& line) const {
        const std::string whole = line + "\n";
        if (write(pipeEnd, whole.data(), whole.size()) != static_cast<ssize_t>(whole.size())) _exit(kReportLost);
    }

    // For a child that hands the pipe to a program of its own as its standard output.
    int PipeEnd() const { return pipeEnd; }

private:
    int pipeEnd;
};

// What the parent got from a child it killed.
struct KilledChild {
    std::vector<std::string> lines;      // read before the kill, without their newlines
    std::vector<std::string> afterKill;  // still in the pipe once the child was gone; the last may be cut short
    int status = -1;                     // as waitpid gave it; -1 when no child ran
    bool killed = false;                 // ended by the parent's SIGKILL, not on its own
    std::string failure;                 // why no child ran

    // How the child ended, for a failed test's message.
    std::string Ended() const {
        if (!failure.empty()) return "no child ran: " + failure;
        if (WIFSIGNALED(status)) {
            const int signal = WTERMSIG(status);
            return "the child was ended by signal " + std::to_string(signal) + " (" + strsignal(signal) + ")";
        }
        if (WIFEXITED(status)) {
            const int code = WEXITSTATUS(status);
            std::string ended = "the child exited on its own with status " + std::to_string(code);
            if (code == Report::kBodyReturned) ended += " (its body returned)";
            if (code == Report::kBodyThrew) ended += " (its body threw)";
            if (code == Report::kReportLost) ended += " (a report could not be written)";
            return ended;
        }
        return "the child ended with status " + std::to_string(status);
    }
};

namespace KilledChildDetail {

inline bool ReadLine(FILE* input, std::string& line) {
    char* text = nullptr;
    std::size_t capacity = 0;
    const ssize_t length = getline(&text, &capacity, input);
    if (length >= 0) {
        line.assign(text, static_cast<std::size_t>(length));
        if (!line.empty() && line.back() == '\n') line.pop_back();
    }
    std::free(text);
    return length >= 0;
}

}  // namespace KilledChildDetail

// Forks a child that runs `body` with its report, under an alarm so that it never outlives a parent
// that failed to end it, and reads its lines until `enough` says so (or the child closes the pipe by
// ending early). Then waits `pauseBeforeKill` microseconds, kills the child and reaps it; the lines it
// wrote before it died are read too, into `afterKill`.
inline KilledChild RunUntilKilled(const std::function<void(const Report&)>& body,
                                  const std::function<bool(const std::vector<std::string>&)>& enough,
                                  useconds_t pauseBeforeKill = 0) {
    KilledChild run;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        run.failure = std::string("no pipe: ") + std::strerror(errno);
        return run;
    }
    const pid_t child = fork();
    if (child < 0) {
        run.failure = std::string("no fork: ") + std::strerror(errno);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        return run;
    }
    if (child == 0) {
        close(pipeEnds[0]);
        alarm(60);
        try {
            body(Report(pipeEnds[1]));
        } catch (const std::exception& error) {
            std::fprintf(stderr, "the killed child's body threw: %s\n", error.what());
            _exit(Report::kBodyThrew);
        } catch (...) {
            _exit(Report::kBodyThrew);
        }
        _exit(Report::kBodyReturned);
    }
    close(pipeEnds[1]);
    FILE* input = fdopen(pipeEnds[0], "r");
    if (input == nullptr) {
        run.failure = std::string("no reading end: ") + std::strerror(errno);
        close(pipeEnds[0]);
        kill(child, SIGKILL);
        waitpid(child, &run.status, 0);
        return run;
    }
    std::string line;
    while (!enough(run.lines) && KilledChildDetail::ReadLine(input, line)) run.lines.push_back(line);
    if (pauseBeforeKill > 0) usleep(pauseBeforeKill);
    kill(child, SIGKILL);
    while (waitpid(child, &run.status, 0) < 0 && errno == EINTR) {
    }
    while (KilledChildDetail::ReadLine(input, line)) run.afterKill.push_back(line);
    fclose(input);
    run.killed = WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGKILL;
    return run;
}

}  // namespace K590Test
