#include "../common/paper01.sco"
