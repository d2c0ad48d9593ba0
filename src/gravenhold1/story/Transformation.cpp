#include "gravenhold1/Locations.h"
#include "gravenhold1/story/Night.h"
#include "platform/Font.h"
#include "shell/Host.h"

namespace gh::gravenhold1 {
namespace {

/// The night report: one more line for each click, under a bar that follows the beast's stamina.
class ElementResults : public Own<HotSpot> {
public:
    explicit ElementResults(Location& location)
        : Own<HotSpot>(location, {.name = "ElementResults", .hitMap = "black"_hit}),
          _text(game.makeLabel(location.size())),
          _page(location.size()),
          _indent(indentOf(game.host.font())),
          _headerRows(Label::MARGIN + game.host.font().pitch()) {}

    void update() override {
        GameData& night = data();
        if (night.displayedStamina != night.stamina)
            night.displayedStamina += night.displayedStamina < night.stamina ? 1 : -1;
        const NightReport report = nightReport(night);
        _text.type(page(report));
        night.stamina = staminaAfter(report, linesTold());
    }

    void draw(Bitmap& target) override {
        outline(target, BAR_FRAME, BLACK);
        outline(target, BAR, WHITE);
        target.fill({BAR.x, BAR.y, data().displayedStamina, BAR.height}, opaque(WHITE));
        // The page is typed as one text, but its header is set beside the bar rather than on it, where the
        // white fill would swallow the letters: the header's line goes to the left of the bar, the rest stays.
        _page.fill(0);
        _text.render(_page, {0, 0});
        target.blend(_page, {_indent, 0, _page.width() - _indent, _headerRows}, {HEADER_LEFT, BAR_FRAME.y});
        target.blend(_page, {0, _headerRows, _page.width(), _page.height() - _headerRows},
                     {0, BAR_FRAME.y + _headerRows});
    }

private:
    static constexpr Rect BAR_FRAME{67, 4, 102, 13};
    static constexpr Rect BAR{68, 5, 100, 11};
    static constexpr std::string_view HEADER = "Stamina:";
    static constexpr int INDENT = 37;      ///< Spaces before the header.
    static constexpr int HEADER_LEFT = 7;  ///< Where the header's line goes: "Stamina:  100%" ends short of the bar.

    static int indentOf(const Font& font) {
        return font.width(std::string(INDENT, ' ') + std::string(HEADER)) - font.width(HEADER);
    }

    void use(Point /*at*/) override {
        if (linesTold() < NIGHT_LINES) {
            ++_phase;
        } else {
            game.setNextLocation("Results2");
        }
    }

    int linesTold() const { return _phase + 1; }

    std::string page(const NightReport& report) const {
        std::string text =
            std::string(INDENT, ' ') + std::string(HEADER) + "  " + std::to_string(data().displayedStamina) + "%\n";
        // Lines still to come are left empty, so that the prompt keeps its place.
        for (int line = 0; line < NIGHT_LINES; ++line) {
            text += '\n';
            if (line < linesTold()) text += report[line].text;
        }
        return text + "\n\n" + std::string(27, ' ') + "[CLICK TO CONTINUE]";
    }

    static void outline(Bitmap& target, Rect box, Rgb colour) {
        target.fill({box.x, box.y, box.width, 1}, opaque(colour));
        target.fill({box.x, box.y + box.height - 1, box.width, 1}, opaque(colour));
        target.fill({box.x, box.y, 1, box.height}, opaque(colour));
        target.fill({box.x + box.width - 1, box.y, 1, box.height}, opaque(colour));
    }

    Label _text;
    Bitmap _page;           ///< The label's picture, before its header is moved.
    const int _indent;      ///< Width of the spaces before the header.
    const int _headerRows;  ///< The header's line at the top of the page, with its glow.
    int _phase = 0;         ///< Clicks taken.
};

class LocationTransformation : public Screen {
public:
    explicit LocationTransformation(Game& episode)
        : Screen(episode, {.name = "Transformation",
                           .picture = "transformation"_pic,
                           .lightType = 2,
                           .ambientLight = 0.9,
                           .inventoryEnabled = false}) {
        add<ElementResults>();
    }

    void init() override {
        updateElements();
        game.changeMusic("musicAfter"_snd, 1);
    }

    void afterDraw() override { updateElements(); }
};

}  // namespace

LocationPtr makeTransformation(Game& game) {
    return std::make_unique<LocationTransformation>(game);
}

}  // namespace gh::gravenhold1
