#pragma once

#include "shell/GameElement.h"

namespace gh::gravenhold1 {

/// Drifts across its location from left to right, and comes round again at another height and speed.
class Cloud : public GameElement {
public:
    struct Shape {
        const char* name;
        PictureName picture;
        bool big = false;
    };

    Cloud(Location& location, const Shape& shape);

private:
    void drift();
    void pickCourse();
    double random() const;

    bool _big;
    int _cloudSpeed = 1;
};

// The big clouds wear each other's pictures: the denser pair belongs behind the lettering.
inline constexpr Cloud::Shape CLOUD_1{"ElementMainMenuCloud1", "mainMenuCloud1b"_pic, true};
inline constexpr Cloud::Shape CLOUD_2{"ElementMainMenuCloud2", "mainMenuCloud2b"_pic, true};
inline constexpr Cloud::Shape CLOUD_3{"ElementMainMenuCloud3", "mainMenuCloud3"_pic};
inline constexpr Cloud::Shape CLOUD_4{"ElementMainMenuCloud4", "mainMenuCloud4"_pic};
inline constexpr Cloud::Shape CLOUD_5{"ElementMainMenuCloud5", "mainMenuCloud5"_pic};
inline constexpr Cloud::Shape CLOUD_6{"ElementMainMenuCloud6", "mainMenuCloud6"_pic};
inline constexpr Cloud::Shape CLOUD_1B{"ElementMainMenuCloud1b", "mainMenuCloud1"_pic, true};
inline constexpr Cloud::Shape CLOUD_2B{"ElementMainMenuCloud2b", "mainMenuCloud2"_pic, true};
inline constexpr Cloud::Shape CLOUD_3B{"ElementMainMenuCloud3b", "mainMenuCloud3b"_pic};
inline constexpr Cloud::Shape CLOUD_4B{"ElementMainMenuCloud4b", "mainMenuCloud4b"_pic};
inline constexpr Cloud::Shape CLOUD_5B{"ElementMainMenuCloud5b", "mainMenuCloud5b"_pic};
inline constexpr Cloud::Shape CLOUD_6B{"ElementMainMenuCloud6b", "mainMenuCloud6b"_pic};

/// Adds a cloud of each shape, in this order.
void addClouds(Location& location, std::initializer_list<Cloud::Shape> shapes);

}  // namespace gh::gravenhold1
