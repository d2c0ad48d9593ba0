#include "../common/click01.sco"
