#include "../common/can.sco"
