/*
 * Renders a score by running Csound as a child process, with a work folder for the exchange.
 * perform() writes the joined orchestra and the score there, waits for the program, searches its
 * log for faults and only then loads the rendered take. Both the exit status and the log must be
 * in order for a clip to come back.
 */
#include "Csound.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace bake::sound {
namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeText(const fs::path& file, const std::string& text) {
    // The flush pushes the text out before the stream is tested, so a failed write shows here and
    // not unnoticed in the destructor.
    if (!(std::ofstream(file) << text << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

/// Runs a program with all that it prints going to a file, and tells whether it succeeded.
bool run(std::vector<std::string> command, const fs::path& log) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    // The loop goes by reference because the pointers must lead into command's own strings, which
    // live until the spawn is done.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // This must follow the opening of the log: the other way round, error messages would go to the
    // parent's standard output.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    // Looks the program up in PATH when its name has no slash. The error number is the return
    // value, not errno.
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("cannot run " + command[0] + ": " + std::strerror(error));

    int status = 0;
    // A child that was killed by a signal has not exited normally, so it counts as failed too.
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// Csound drops a note that it cannot play and may still report success, so its messages have to be read.
bool mentionsFault(std::string_view messages) {
    constexpr const char* signs[] = {"not found", "note deleted", "INIT ERROR",      "PERF ERROR",
                                     "sread:",    "illegal",      "Division by zero"};
    return std::ranges::any_of(signs, [&](const char* sign) { return messages.find(sign) != std::string::npos; });
}

/// The lines of Csound's messages that tell what went wrong, or all of them where none does.
std::string faultsIn(const std::string& messages) {
    std::istringstream lines(messages);
    std::string faults;
    for (std::string line; std::getline(lines, line);) {
        if (mentionsFault(line)) faults += line + '\n';
    }
    return faults.empty() ? messages : faults;
}

}  // namespace

Clip perform(const fs::path& csound, const std::vector<fs::path>& orchestra, const std::string& score,
             const fs::path& workFolder) {
    const fs::path orchestraFile = workFolder / "orchestra.orc";
    const fs::path scoreFile = workFolder / "score.sco";
    const fs::path take = workFolder / "take.wav";
    const fs::path log = workFolder / "csound.log";

    std::string instruments;
    // The added newline keeps a file that lacks a final one from running into the next file's
    // first line.
    for (const fs::path& file : orchestra) instruments += readText(file) + '\n';
    writeText(orchestraFile, instruments);
    writeText(scoreFile, score);

    // Float samples can go beyond full scale without being clipped, which leaves the level to the
    // mastering.
    const bool succeeded = run({csound, "--nodisplays", "--messagelevel=4", "-+msg_color=0", "--wave", "--format=float",
                                "-o", take, orchestraFile, scoreFile},
                               log);
    const std::string messages = readText(log);
    if (!succeeded || mentionsFault(messages)) {
        throw std::runtime_error("Csound could not play it (the whole log is " + log.string() + "):\n" +
                                 faultsIn(messages));
    }

    Clip clip = readClip(take);
    fs::remove(take);
    // This has to be caught here, because Clip::peak() passes over a NaN and an infinite peak
    // would bring the mastering gain down to zero.
    if (!std::ranges::all_of(clip.samples, [](float sample) { return std::isfinite(sample); })) {
        throw std::runtime_error("an instrument ran away to infinity");
    }
    return clip;
}

}  // namespace bake::sound
