#pragma once

#include "shell/GameElement.h"

namespace gh {

/// Cuts the oldest lines below the header from a label's text, until what is left fits the scene.
void scrollToNewest(Label& label, std::size_t headerLines = 0);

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

private:
    void loop();

    std::string _story;
    std::size_t _typed = 0;
    bool _doneTyping = true;
    bool _running = false;
};

}  // namespace gh
