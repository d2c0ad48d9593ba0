/*
 * Steps an element's sheet, then blends its frame; without a sheet nothing is drawn.
 */
#include "engine/Element.h"

#include "engine/Image.h"

namespace gh {

void Element::draw(Bitmap& target) {
    if (!framesSet) return;
    framesSet->next();
    target.blend(framesSet->bitmapData().picture(), framesSet->getRectangle(), PointF{bitmapX, bitmapY}.whole());
}

}  // namespace gh
