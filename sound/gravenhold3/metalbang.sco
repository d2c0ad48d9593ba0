#include "../common/metalbang.sco"
