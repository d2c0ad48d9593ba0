#include "../common/steps_boards.sco"
