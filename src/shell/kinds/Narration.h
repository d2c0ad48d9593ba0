#pragma once

#include "shell/GameElement.h"

namespace gh {

/// Cuts the oldest lines below the header from a label's text, until what is left fits the scene.
void scrollToNewest(Label& label, std::size_t headerLines = 0);

/// The number above a story. It follows its value a point a tick, but starts only once the paragraph that changed the
/// value has been typed out.
class StoryCounter {
public:
    explicit StoryCounter(int shown) : _shown(shown) {}

    void restartFromZero() { _shown = 0; }
    /// One tick; gives the number to show.
    int follow(int value, bool doneTyping);

private:
    int _shown;
    bool _equinox = false;  ///< It has caught up, and waits for the next paragraph to be typed.
};

/// A story typed into the dialog label, a character a tick. A click anywhere finishes the paragraph, or asks for the
/// next one.
class Narration : public GameElement {
public:
    Narration(Location& location, std::string name);

    void action(Point at, bool press) override;
    /// Forgets all text.
    void update() override;
    void draw(Bitmap& target) override;

protected:
    virtual void nextParagraph() = 0;
    /// Gives the dialog label its text, on every tick between `startTyping` and `stopTyping`.
    virtual void present(const std::string& typed);

    /// From here on the element takes clicks.
    void startTyping();
    void stopTyping();
    void tell(std::string_view paragraph) { _story += paragraph; }
    bool doneTyping() const { return _doneTyping; }
    /// The paragraph being typed, whole.
    const std::string& story() const { return _story; }

private:
    void loop();

    std::string _story;
    std::size_t _typed = 0;
    bool _doneTyping = true;
    bool _running = false;
};

}  // namespace gh
