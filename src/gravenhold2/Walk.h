#pragma once

namespace gh::gravenhold2::walk {

/// The numbers of the module's walk sounds.
enum Sound {
    Floor = 1,
    Nave = 2,
    Gravel = 6,
    Dirt = 7,
    Mud = 8,
    Ladder = 10,
    CarStart = 11,
    CarDrive = 12,
};

}  // namespace gh::gravenhold2::walk
