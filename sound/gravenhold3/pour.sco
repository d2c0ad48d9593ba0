#include "../common/pour.sco"
