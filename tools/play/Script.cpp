/*
 * Reads a play script line by line and carries it out on a Session, stopping at the first line
 * that fails. run strips the comment and adds the source and line number to an error; runLine
 * splits the words and hands them to expect, which checks the state, or to act, which plays.
 * Commands that aim go through aimAt, which turns a point, an element's name or its "@" index into
 * a pixel. The unsplit line travels along with the words, because values and texts may hold blanks
 * that splitting would lose.
 */
#include "play/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/Png.h"

namespace gh::play {
namespace {

constexpr int PIXELS_PER_TICK = 2;

// The end of the line counts as blank, so a "#" that stands last still begins a comment.
bool blank(const std::string& line, std::size_t at) {
    return at >= line.size() || std::isspace(static_cast<unsigned char>(line[at])) != 0;
}

/// A comment fills a line that starts with "#", or follows " # " outside a text.
std::string withoutComment(const std::string& line) {
    const std::size_t first = line.find_first_not_of(" \t");
    if (first != std::string::npos && line[first] == '#') return {};
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // An escaped character is skipped, so an escaped quote does not end the text.
        if (quoted && line[i] == '\\') {
            ++i;
        } else if (line[i] == '"') {
            quoted = !quoted;
        } else if (!quoted && line[i] == '#' && i > 0 && blank(line, i - 1) && blank(line, i + 1)) {
            return line.substr(0, i);
        }
    }
    return line;
}

/// The rest of the line after some words, as it stands.
std::string after(int words, const std::string& line) {
    std::istringstream stream(line);
    std::string rest;
    while (words-- > 0) stream >> rest;
    // rest is emptied first because getline leaves it alone when nothing follows, and the last
    // skipped word would be returned. After 2 words, `set name "a  b"` gives `"a  b"` with both
    // inner blanks.
    std::getline(stream >> std::ws, rest = "");
    return rest;
}

// The whole text has to be a number: "12a", "+5", an empty text and a value too large for an int
// throw, while "-5" passes.
int number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) throw Failure("not a number: " + std::string(text));
    return value;
}

// Without a comma the caller can take the word for an element's name. With one, both halves must
// be numbers, so "8,x" throws.
std::optional<Point> point(std::string_view target) {
    const std::size_t comma = target.find(',');
    if (comma == std::string::npos) return std::nullopt;
    return Point{number(target.substr(0, comma)), number(target.substr(comma + 1))};
}

// Arrays are compared item by item under the same tolerance for numbers and must be of equal
// length; objects need exact equality.
bool same(const Json& a, const Json& b) {
    if (a.is_number() && b.is_number()) return std::abs(a.get<double>() - b.get<double>()) <= 1e-9;
    if (a.is_array() && b.is_array()) return std::equal(a.begin(), a.end(), b.begin(), b.end(), same);
    return a == b;
}

// The message is built before the check is made, so its expression must be valid when the check
// holds as well.
void require(bool holds, const std::string& otherwise) {
    if (!holds) throw Failure(otherwise);
}

}  // namespace

void Script::run(const std::string& text, const std::string& source) {
    std::istringstream lines(text);
    std::string line;
    // Comments and empty lines are counted too, so the number matches the text.
    for (int count = 1; std::getline(lines, line); ++count) {
        try {
            runLine(withoutComment(line));
        } catch (const std::exception& error) {
            line.erase(0, line.find_first_not_of(' '));
            std::ostringstream message;
            message << source << ':' << count << ": " << line << ": " << error.what();
            throw Failure(message.str());
        }
    }
}

void Script::runLine(const std::string& line) {
    std::istringstream stream(line);
    const Words words{std::istream_iterator<std::string>(stream), {}};
    if (words.empty()) return;
    // Both return false for an unknown word or a wrong number of arguments; a command that is
    // understood but fails throws its own reason.
    require(words.front() == "expect" ? expect(words, line) : act(words, line), "not a command");
}

bool Script::act(const Words& words, const std::string& line) {
    const auto is = [&](const char* command, std::size_t arguments) {
        return words[0] == command && words.size() == arguments + 1;
    };
    // Reads words[1], so it may be called only in branches that have checked for an argument.
    const auto isCurrent = [&] { return _session.game().location().name() == words[1]; };
    if (is("seed", 1)) {
        _session.seed(number(words[1]));
    } else if (is("click", 1)) {
        _session.clickAt(aimAt(words[1]));
    } else if (is("hover", 1)) {
        _session.moveTo(aimAt(words[1]));
        _session.wait(2);
    } else if (words[0] == "drag" && words.size() > 1) {
        drag({words.begin() + 1, words.end()});
    } else if (is("sweep", 1)) {
        sweep(words[1]);
    } else if (is("item", 1)) {
        _session.clickItem(words[1]);
    } else if (is("use", 3) && words[2] == "on") {
        _session.clickItem(words[1]);
        _session.clickAt(aimAt(words[3]));
    } else if (is("combine", 2)) {
        _session.clickItem(words[1]);
        _session.clickItem(words[2]);
    } else if (is("wait", 1)) {
        _session.wait(number(words[1]));
    } else if (is("await", 1)) {
        // Unlike reach, which is content once the location is current, this also wants the change
        // over and input open, so that a click can follow.
        _session.waitUntil(words[1] + " with input open", [&] {
            return isCurrent() && !_session.game().changingLocations() && _session.game().mouseActive;
        });
    } else if (is("reach", 1)) {
        _session.waitUntil(words[1], isCurrent);
    } else if (is("repeat", 4) && words[1] == "click" && words[3] == "until") {
        clickUntil(words[2], words[4]);
    } else if (is("restart", 0)) {
        _session.restart();
    } else if (words[0] == "set" && words.size() > 2) {
        set(words[1], after(2, line));
    } else if (is("shot", 1)) {
        shot(words[1]);
    } else if (is("forget", 0)) {
        _session.forget();
    } else {
        return false;
    }
    return true;
}

// Reads the state as it stands and lets no tick pass, so a script has to do its waiting
// beforehand.
bool Script::expect(const Words& words, const std::string& line) {
    const std::string what = words.size() > 1 ? words[1] : "";
    const std::string subject = words.size() > 2 ? words[2] : "";
    const auto is = [&](const char* kind) { return what == kind && words.size() == 3; };
    const Game& game = _session.game();
    if (is("module")) {
        require(_session.launcher().moduleName() == subject,
                "the module is " + std::string(_session.launcher().moduleName()));
    } else if (is("location")) {
        require(game.location().name() == subject, "the location is " + game.location().name());
    } else if (what == "said" || what == "unsaid") {
        // The text is written as a JSON string, quotes and escapes included; a part of what was
        // shown is enough.
        const bool said = _session.said(Json::parse(after(2, line)).get<std::string>());
        require(said == (what == "said"), said ? "it was said"
                                               : "it was not said; the labels hold \"" + game.mainLabel.text() +
                                                     "\" and \"" + game.dialogLabel.text() + '"');
    } else if (is("holds") || is("lacks")) {
        std::string bar = "the bar holds";
        for (const InventoryItem* item : game.inventory.items) bar += ' ' + item->name;
        require((game.inventory.find(subject) != nullptr) == is("holds"), bar);
    } else if (what == "data" && words.size() > 3) {
        expectData(subject, after(3, line));
    } else if (is("hot") || is("cold")) {
        // "cold" also passes while input is closed, since isHot asks for open input.
        require(isHot(subject) == is("hot"), is("hot") ? "it cannot be clicked" : "it can be clicked");
    } else if (is("achievement") || is("unearned")) {
        require(_session.earned(subject) == is("achievement"),
                is("achievement") ? "it was not reported" : "it was reported");
    } else if (what == "opened") {
        require(!_session.display.openedPage.empty(), "no link was opened");
        require(std::filesystem::exists(_session.display.openedPage), "the link leads to no file");
    } else if (what == "exited") {
        require(_session.display.exited, "the game is still running");
    } else {
        return false;
    }
    return true;
}

// "@3" picks the fourth element by position, while a name finds the first that bears it. A name
// not found gives the position behind the last element and so fails the same range check as a bad
// index.
const Element& Script::element(const std::string& target) const {
    const Location& location = _session.game().location();
    const auto& elements = location.elements();
    const auto named = std::ranges::find(elements, target, &Element::name);
    const auto index = target.front() == '@' ? number(target.substr(1)) : named - elements.begin();
    require(index >= 0 && index < std::ssize(elements), location.name() + " has no element " + target);
    return *elements[index];
}

// Waits before looking up, so the element is sought in the location that stands when input opens.
// A point is returned as given, whether or not something there can be clicked.
Point Script::aimAt(const std::string& target) {
    _session.waitForInput();
    if (const std::optional<Point> given = point(target)) return *given;
    const Element& wanted = element(target);
    const std::optional<Point> pixel = _session.pixelOf(wanted);
    if (pixel) return *pixel;
    throw Failure("expected to reach " + wanted.name + " in " + _session.game().location().name() + ", but it is " +
                  (wanted.active ? "covered or has no hot area" : "inactive"));
}

bool Script::isHot(const std::string& target) const {
    const std::optional<Point> given = point(target);
    const bool reachable = given ? _session.elementAt(*given) != nullptr : !_session.hotPixels(element(target)).empty();
    return reachable && _session.game().mouseActive;
}

void Script::drag(const Words& points) {
    Point from = aimAt(points.front());
    _session.moveTo(from);
    _session.press();
    _session.wait(1);
    // The first point is walked too, but at no distance from the pointer it makes 0 steps, so
    // nothing is divided by zero.
    for (const std::string& word : points) {
        const std::optional<Point> to = point(word);
        if (!to) throw Failure("not a point: " + word);
        // From 100,90 to 107,90 the distance 7 makes 4 steps, with x at 101, 103, 105 and 107.
        // Positions are worked out from the start of the stretch, so rounding does not add up and
        // the last step lands on the point.
        const int steps = static_cast<int>(std::ceil(std::hypot(to->x - from.x, to->y - from.y) / PIXELS_PER_TICK));
        for (int step = 1; step <= steps; ++step) {
            _session.moveTo({from.x + (to->x - from.x) * step / steps, from.y + (to->y - from.y) * step / steps});
            _session.wait(1);
        }
        from = *to;
    }
    _session.release();
    _session.wait(1);
}

void Script::sweep(const std::string& target) {
    // Called for its wait and for its failure on an element without a hot pixel, which
    // pixels.front() relies on.
    aimAt(target);
    const Element& swept = element(target);
    const std::vector<Point> pixels = _session.hotPixels(swept);
    _session.moveTo(pixels.front());
    _session.wait(2);
    _session.press();
    for (std::size_t i = 0; i < pixels.size(); i += PIXELS_PER_TICK) {
        // The list was taken before the press, and rubbing may change the scene: the sweep ends
        // once input closes or the next pixel belongs to something else.
        if (!_session.game().mouseActive || _session.elementAt(pixels[i]) != &swept) break;
        _session.moveTo(pixels[i]);
        _session.wait(1);
    }
    _session.release();
    _session.wait(1);
}

// Returns without a click if the location is already reached or the move to it under way.
void Script::clickUntil(const std::string& target, const std::string& location) {
    constexpr int MOST_CLICKS = 200;
    constexpr int TICKS_BETWEEN = 30;
    const auto started = [&] {
        const Game& game = _session.game();
        return game.location().name() == location || (game.changingLocations() && game.nextLocationName() == location);
    };
    // A point has no element whose hot area could be tested, so open input is enough for it.
    const auto ready = [&] { return point(target) ? _session.game().mouseActive : isHot(target); };
    for (int clicks = 0; clicks < MOST_CLICKS; ++clicks) {
        _session.waitUntil(target + " to take a click",
                           [&] { return started() || (_session.game().mouseActive && ready()); });
        if (started()) return;
        _session.clickAt(aimAt(target));
        // The wait ends early when the change begins, so that no further click falls into it.
        for (int ticks = 0; ticks < TICKS_BETWEEN && !started(); ++ticks) _session.wait(1);
    }
    require(started(), "the game is still in " + _session.game().location().name());
}

// The value is JSON, so a text needs its quotes. Reading it back makes an unknown field, or a
// value the record did not take, fail here.
void Script::set(const std::string& field, const std::string& value) {
    _session.game().gameData().readJson({{field, Json::parse(value)}});
    expectData(field, value);
    _session.game().location().updateElements();
}

void Script::expectData(const std::string& field, const std::string& value) const {
    const Json fields = _session.game().gameData().toJson();
    // Must come before fields[field], since indexing a constant JSON object by a missing key is
    // undefined.
    require(fields.contains(field), "the record has no such field");
    require(same(fields[field], Json::parse(value)), "it is " + fields[field].dump());
}

void Script::shot(const std::string& name) const {
    const Bitmap& frame = _session.launcher().frame();
    // Where the frame is see-through, the picture shows this black ground.
    Bitmap overBackdrop(frame.size(), opaque(BLACK));
    overBackdrop.blend(frame, frame.bounds(), {});
    std::filesystem::create_directories(_shotFolder);
    writePng(_shotFolder / (name + ".png"), overBackdrop);
}

}  // namespace gh::play
