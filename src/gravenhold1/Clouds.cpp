/*
 * Moves clouds across the sky of a location. The single frame of a cloud's sheet loops and calls
 * drift each time, which adds the speed to bitmapX. Speed and height stay fixed for a crossing and
 * are drawn anew once the cloud has passed the right edge.
 */
#include "gravenhold1/Clouds.h"

#include "platform/Random.h"
#include "shell/Host.h"

namespace gh::gravenhold1 {
namespace {

constexpr Size BIG_FRAME{400, 300};
constexpr Size SMALL_FRAME{200, 150};

}  // namespace

Cloud::Cloud(Location& location, const Shape& shape) : GameElement(location, shape.name), _big(shape.big) {
    setSheet(shape.picture, {{"1", 0, 0, 1, End::Loop, [this] { drift(); }}}, _big ? BIG_FRAME : SMALL_FRAME);
    // Needs the sheet to be set, since the height is drawn from its frame size.
    pickCourse();
    const int skyWidth = location.size().width;
    // Spreads the clouds at the start: in a sky 400 wide, a draw of 0.25 gives 200 and one of 0.75
    // gives -200.
    bitmapX = skyWidth - random() * 2 * skyWidth;
}

void Cloud::drift() {
    const int skyWidth = locationReference.size().width;
    bitmapX += _cloudSpeed;
    if (bitmapX <= skyWidth) return;
    const int width = framesSet->frameSize().width;
    // Starts again beyond the left edge, by a random extra distance so that returns are irregular.
    // A big cloud with a draw of 0.5 starts at -600.
    bitmapX = -(_big ? width : skyWidth) - random() * width;
    pickCourse();
}

void Cloud::pickCourse() {
    // The cast cuts off the fraction: a draw of 0.4 gives speed 1, and 0.5 gives 2.
    _cloudSpeed = static_cast<int>(1 + 2 * random());
    bitmapY = (random() - 0.5) * framesSet->frameSize().height;
}

double Cloud::random() const {
    return gameReference.host.noise().real();
}

void addClouds(Location& location, std::initializer_list<Cloud::Shape> shapes) {
    for (const Cloud::Shape& shape : shapes) location.add<Cloud>(shape);
}

}  // namespace gh::gravenhold1
