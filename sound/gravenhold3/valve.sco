#include "../common/valve.sco"
