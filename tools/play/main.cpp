/*
 * Runs each script from the command line in a Session of its own, then hands that same session to
 * playAtRandom, so random play starts where the script ended. An exception fails only the script
 * that raised it, and the rest still run. The exit status is 0 if all pass, 1 if one fails and 2
 * for bad arguments.
 */
#include <fstream>
#include <iostream>
#include <sstream>

#include "play/Monkey.h"
#include "play/Script.h"

namespace gh::play {
namespace {

struct Options {
    std::filesystem::path shots = ".";
    // Left empty, each script gets a new temporary store; a given folder is passed to every
    // session in turn.
    std::filesystem::path store;
    std::uint64_t monkeySeed = 0;
    int monkeyClicks = 0;
    std::vector<std::string> scripts;
};

Options parse(const std::vector<std::string>& arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--shots") {
            // A missing value makes at() throw std::out_of_range, a logic_error like those from
            // stoull and stoi, so main answers with the usage text.
            options.shots = arguments.at(++i);
        } else if (arguments[i] == "--store") {
            options.store = arguments.at(++i);
        } else if (arguments[i] == "--monkey") {
            options.monkeySeed = std::stoull(arguments.at(++i));
            options.monkeyClicks = std::stoi(arguments.at(++i));
        } else if (arguments[i].starts_with("--")) {
            throw std::invalid_argument(arguments[i]);
        } else {
            options.scripts.push_back(arguments[i]);
        }
    }
    if (options.scripts.empty()) throw std::invalid_argument("no script");
    return options;
}

bool passes(const std::string& script, const Options& options, int& proved) {
    try {
        const std::ifstream file(script);
        if (!file) throw Failure("cannot be read");
        std::ostringstream text;
        text << file.rdbuf();
        Session session(options.store);
        session.proveContinue();
        Script(session, options.shots).run(text.str(), script);
        // Must precede reading the count, since the last save may still be waiting for its proof.
        session.finishProofs();
        // Added before random play, so these proofs count even if that play then fails the script.
        proved += session.continuesProved();
        std::cout << script << ": Continue proved after " << session.continuesProved() << " saves\n";
        playAtRandom(session, options.monkeySeed, options.monkeyClicks);
        return true;
    } catch (const std::exception& error) {
        const std::string message = error.what();
        // Avoids naming the script twice when the message already begins with its path.
        std::cout << (message.starts_with(script) ? "" : script + ": ") << message << '\n';
        return false;
    }
}

}  // namespace
}  // namespace gh::play

int main(int argc, char** argv) {
    gh::play::Options options;
    try {
        options = gh::play::parse({argv + 1, argv + argc});
    } catch (const std::logic_error&) {
        std::cerr << "usage: gravenhold-play [--shots DIR] [--store DIR] [--monkey SEED CLICKS] SCRIPT...\n";
        return 2;
    }
    std::size_t passed = 0;
    int proved = 0;
    for (const std::string& script : options.scripts) passed += gh::play::passes(script, options, proved) ? 1 : 0;
    std::cout << passed << " passed, " << options.scripts.size() - passed << " failed; Continue proved after " << proved
              << " saves\n";
    return passed == options.scripts.size() ? 0 : 1;
}
