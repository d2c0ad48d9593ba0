#include "../common/steps_hall.sco"
