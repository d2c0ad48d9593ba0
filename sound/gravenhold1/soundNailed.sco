#include "../common/nailed.sco"
