#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "play/Session.h"

namespace gh::play {

/// Carries out the commands of a play script; docs/play-scripts.md lists them.
class Script {
public:
    explicit Script(Session& session, std::filesystem::path shotFolder = ".")
        : _session(session), _shotFolder(std::move(shotFolder)) {}

    /// Runs a command a line. Whatever goes wrong is thrown as a Failure that names `source` and the line.
    void run(const std::string& text, const std::string& source);

private:
    using Words = std::vector<std::string>;

    void runLine(const std::string& line);
    bool act(const Words& words, const std::string& line);
    bool expect(const Words& words, const std::string& line);
    const Element& element(const std::string& target) const;
    Point aimAt(const std::string& target);
    bool isHot(const std::string& target) const;
    void drag(const Words& points);
    void sweep(const std::string& target);
    void clickUntil(const std::string& target, const std::string& location);
    void set(const std::string& field, const std::string& value);
    void expectData(const std::string& field, const std::string& value) const;
    void shot(const std::string& name) const;

    Session& _session;
    std::filesystem::path _shotFolder;
};

}  // namespace gh::play
