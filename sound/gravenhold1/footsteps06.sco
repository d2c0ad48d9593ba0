#include "../common/steps_grass.sco"
