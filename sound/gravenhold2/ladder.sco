#include "../common/ladder.sco"
