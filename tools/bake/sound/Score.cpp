/*
 * Reads a score with its includes into one text and takes its settings from the comments on the
 * way. readInto() recurses through the files with one shared settings map, and readScore() then
 * turns the words into values and checks them. Later steps rely on those checks, since mastering
 * reads the length of anything but an effect without testing it. orchestraFor() picks the
 * instrument files that go with the kind.
 */
#include "Score.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <stdexcept>

namespace bake::sound {
namespace {

namespace fs = std::filesystem;
using Settings = std::map<std::string, std::string>;

// The score itself is at depth 0, so eight levels of includes may nest and a ninth is taken for a
// loop.
constexpr int deepestInclude = 8;

void readInto(Score& score, Settings& settings, const fs::path& file, int depth) {
    static const std::regex include(R"re(\s*#include\s+"([^"]+)".*)re");
    // The semicolon must be the line's first character. "; gain: -3 softer" gives the key gain and
    // the value -3, and the rest is ignored.
    static const std::regex setting(R"(;\s*(kind|gain|length):\s*(\S+).*)");

    if (depth > deepestInclude) throw std::runtime_error(file.string() + " includes itself");
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    score.files.push_back(file);

    std::smatch match;
    for (std::string line; std::getline(in, line);) {
        if (std::regex_match(line, match, include)) {
            // The path is relative to the including file, not to the working folder. Settings in
            // the included file are met at this point, so a score must put its own above the
            // #include to overrule them.
            readInto(score, settings, (file.parent_path() / match.str(1)).lexically_normal(), depth + 1);
            continue;
        }
        // The first mention wins, so that a score can overrule the one it includes.
        if (std::regex_match(line, match, setting)) settings.emplace(match.str(1), match.str(2));
        score.text += line + '\n';
    }
}

Kind parseKind(const std::string& word) {
    for (const Kind kind : {Kind::Effect, Kind::Loop, Kind::Ambience, Kind::Music}) {
        if (word == nameOf(kind)) return kind;
    }
    throw std::runtime_error(
        "needs a line \"; kind: effect\", \"; kind: loop\", \"; kind: ambience\" or \"; kind: music\"");
}

std::optional<double> number(const Settings& settings, const std::string& key) {
    // Tested first because std::stod would read "3dB" as 3. This form takes "-3" and ".5", but not
    // "5." or "1e3".
    static const std::regex decimal(R"([-+]?\d*\.?\d+)");
    const auto found = settings.find(key);
    if (found == settings.end()) return std::nullopt;
    if (!std::regex_match(found->second, decimal)) {
        throw std::runtime_error("the " + key + " \"" + found->second + "\" is not a number");
    }
    return std::stod(found->second);
}

}  // namespace

const char* nameOf(Kind kind) {
    switch (kind) {
        case Kind::Effect:
            return "effect";
        case Kind::Loop:
            return "loop";
        case Kind::Ambience:
            return "ambience";
        case Kind::Music:
            return "music";
    }
    return "";
}

Score readScore(const fs::path& file) {
    Score score;
    Settings settings;
    readInto(score, settings, file, 0);
    // Where no kind was given, this yields an empty word, which parseKind() refuses.
    score.kind = parseKind(settings["kind"]);
    score.gain = number(settings, "gain").value_or(0);
    score.length = number(settings, "length");
    if (score.kind != Kind::Effect && !score.length) throw std::runtime_error("needs a line \"; length: SECONDS\"");
    // Also turns away negative lengths, which could not become a frame count.
    if (score.length && *score.length < 0.01) throw std::runtime_error("the length is too short");
    // The first and last second are shaped separately, so under 2 seconds they would overlap.
    if (score.kind == Kind::Ambience && *score.length < 2 * crossFadeSeconds) {
        throw std::runtime_error("an ambience must last at least twice its cross-fade");
    }
    return score;
}

std::vector<fs::path> orchestraFor(Kind kind, const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".orc") continue;
        const std::string name = entry.path().filename().string();
        const bool musical = name.find("-music") != std::string::npos;
        // A file without the leading 0 is taken when both sides agree: "20-music.orc" goes with
        // music only, "20-bells.orc" with the other kinds.
        if (name.starts_with('0') || musical == (kind == Kind::Music)) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

}  // namespace bake::sound
